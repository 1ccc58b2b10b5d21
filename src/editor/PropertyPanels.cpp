// The property panels of the Form Editor, and which of them an object shows.
#include "editor/PropertyPanels.h"

#include "base/AppState.h"
#include "document/BarcodeSymbology.h"
#include "document/DesignDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// Makes a list as large as its entries, so that it shows them all without scrolling: one entry
// a row, or `columns` entries a row from left to right where the panel is too short for one a
// row.
QListWidget* makeList(QWidget* panel, const char* name, const QStringList& entries,
                      QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection,
                      int columns = 1) {
    auto* list = new QListWidget(panel);
    list->setObjectName(name);
    list->addItems(entries);
    list->setSelectionMode(mode);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int rowHeight = 0;
    for (int row = 0; row < list->count(); ++row)
        rowHeight = std::max(rowHeight, list->sizeHintForRow(row));
    const int frame = 2 * list->frameWidth();
    const int rows = int(entries.size() + columns - 1) / columns;
    if (columns > 1) {
        int widest = 0;
        for (const QString& entry : entries)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
        const QSize cell(widest + list->fontMetrics().averageCharWidth(), rowHeight);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        list->setUniformItemSizes(true);
        list->setGridSize(cell);
        // A pixel to spare, so that the last entry of a row never wraps to the next.
        list->setFixedWidth(columns * cell.width() + frame + 1);
    }
    list->setFixedHeight(rows * rowHeight + frame);
    panel->layout()->addWidget(list);
    return list;
}

QPushButton* makeButton(QWidget* panel, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    panel->layout()->addWidget(button);
    return button;
}

QLabel* makeLabel(QWidget* panel, const QString& caption, const char* name = nullptr) {
    auto* label = new QLabel(caption, panel);
    if (name)
        label->setObjectName(name);
    panel->layout()->addWidget(label);
    return label;
}

std::array<QCheckBox*, 3> makeStyleBoxes(QWidget* panel, const QString& arrayName) {
    std::array<QCheckBox*, 3> boxes{};
    const QString captions[3] = {"&Bold", "&Underline", "&Italic"};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QCheckBox(captions[i], panel);
        boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(i));
        panel->layout()->addWidget(boxes[i]);
    }
    return boxes;
}

// Puts the last `count` controls added to the panel side by side in one row.
void joinLastInRow(QWidget* panel, int count) {
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    QList<QWidget*> controls;
    for (int i = 0; i < count; ++i) {
        // The column's item is no longer needed once its control moves into the row.
        std::unique_ptr<QLayoutItem> item(column->takeAt(column->count() - 1));
        controls.prepend(item->widget());
    }
    for (QWidget* control : controls)
        row->addWidget(control);
    column->addLayout(row);
}

// The field lists' entries in rows of this many.
constexpr int fieldColumns = 4;

QStringList fieldEntries() {
    QStringList entries{QString()};
    for (int i = 1; i <= 15; ++i)
        entries << QString::number(i);
    return entries;
}

const QStringList styleNames{"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};
// Each control of a panel has a letter of its own, and none of them opens a menu of the Form
// Editor (File, Edit, Objects, Formats, Tools, View, Help).
const QString snapCaption = QStringLiteral("Snap-to-&Grid");
const QString fontsCaption = QStringLiteral("Font&s");
const QString importCaption = QStringLiteral("Im&port ");

// The caption that an empty text entry stands for.
bool isPlaceholder(const QString& caption) {
    return caption == u"Text Placeholder" || caption == u"Barcode" || caption == u"Postnet";
}

} // namespace

PropertyPanels::PropertyPanels(QWidget* editor) : QObject(editor) {
    Textpanel = makePanel(editor, "Textpanel", QStringLiteral("Text Panel"));
    Rotatepanel = makePanel(editor, "Rotatepanel", QStringLiteral("Rotated Text Panel"));
    Graphicspanel = makePanel(editor, "Graphicspanel", QStringLiteral("Graphics Panel"));
    Linepanel = makePanel(editor, "Linepanel", QStringLiteral("Line Panel"));
    Shapepanel = makePanel(editor, "Shapepanel", QStringLiteral("Shape Panel"));
    Basepanel = makePanel(editor, "Basepanel", QString());

    buildTextPanel();
    buildRotatePanel();
    buildGraphicsPanel();

    makeLabel(Linepanel, QStringLiteral("Line Width and Style"));
    Linewidthlist = makeList(Linepanel, "Linewidthlist", {"1", "2", "3", "4", "5", "6"},
                             QAbstractItemView::SingleSelection, 6);
    Linestylelist = makeList(Linepanel, "Linestylelist", styleNames);
    Linestylelist->setCurrentRow(0);
    Colorbutton2 = makeButton(Linepanel, "Colorbutton2", QStringLiteral("&Color"));
    Snapbutton = makeButton(Linepanel, "Snapbutton", snapCaption);

    makeLabel(Shapepanel, QStringLiteral("Border Width and Style"));
    Thicknesslist =
        makeList(Shapepanel, "Thicknesslist", {"1", "2", "3", "5", "7", "10", "15", "20"},
                 QAbstractItemView::SingleSelection, 8);
    Borderstylelist =
        makeList(Shapepanel, "Borderstylelist", styleNames + QStringList{"None", "Inside"},
                 QAbstractItemView::SingleSelection, 2);
    Borderstylelist->setCurrentRow(0);
    makeLabel(Shapepanel, QStringLiteral("Fill Pattern"));
    Fillstylelist = makeList(Shapepanel, "Fillstylelist",
                             {"Solid", "Transparent", "Horizontal Lines", "Vertical Lines",
                              "Upward Diagonal", "Downward Diagonal", "Cross", "Diagonal Cross"});
    Colorbutton3 = makeButton(Shapepanel, "Colorbutton3", QStringLiteral("&Border Color"));
    Colorbutton4 = makeButton(Shapepanel, "Colorbutton4", QStringLiteral("Fill &Color"));
    joinLastInRow(Shapepanel, 2);
    Snapbutton2 = makeButton(Shapepanel, "Snapbutton2", snapCaption);

    Instructionslabel = new QLabel(instructionsText(), Basepanel);
    Instructionslabel->setObjectName("Instructionslabel");
    Instructionslabel->setWordWrap(true);
    Instructionslabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Basepanel->layout()->addWidget(Instructionslabel);

    Commentbox = new QLabel(editor);
    Commentbox->setObjectName("Commentbox");
    QFont hintFont("MS Sans Serif");
    hintFont.setPointSizeF(8.25);
    Commentbox->setFont(hintFont);
    Commentbox->setWordWrap(true);
    Commentbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    hideObjectPanels();
}

void PropertyPanels::buildTextPanel() {
    makeLabel(Textpanel, QStringLiteral("Text Edit"));
    Field0 = new QPlainTextEdit(Textpanel);
    Field0->setObjectName("Field(0)");
    Field0->setProperty("Tag", QStringLiteral("input"));
    Field0->setMinimumHeight(Field0->fontMetrics().lineSpacing() * 3);
    Textpanel->layout()->addWidget(Field0);
    Symbologylist = new QComboBox(Textpanel);
    Symbologylist->setObjectName("Symbologylist");
    for (const BarcodeSymbology symbology : BarcodeSymbologies::all)
        Symbologylist->addItem(BarcodeSymbologies::displayName(symbology));
    Textpanel->layout()->addWidget(Symbologylist);
    Fontbutton = makeButton(Textpanel, "Fontbutton", fontsCaption);
    Ansibutton = makeButton(Textpanel, "Ansibutton", QStringLiteral("&ASCII Char"));
    joinLastInRow(Textpanel, 2);
    Fontprop = makeStyleBoxes(Textpanel, QStringLiteral("Fontprop"));
    joinLastInRow(Textpanel, 3);
    // The frame's letter reaches the chosen option; the arrow keys go on from there.
    Alignmentpanel = new QGroupBox(QStringLiteral("A&lignment"), Textpanel);
    Alignmentpanel->setObjectName("Alignmentpanel");
    auto* alignment = new QHBoxLayout(Alignmentpanel);
    alignment->setContentsMargins(2, 2, 2, 2);
    const QString alignments[3] = {"Left", "Right", "Center"};
    for (int i = 0; i < 3; ++i) {
        Aligncheck[i] = new QRadioButton(alignments[i], Alignmentpanel);
        Aligncheck[i]->setObjectName(QStringLiteral("Aligncheck(%1)").arg(i));
        alignment->addWidget(Aligncheck[i]);
    }
    Textpanel->layout()->addWidget(Alignmentpanel);
    Numberingbutton = makeButton(Textpanel, "Numberingbutton", QStringLiteral("&Numbering"));
    Importbutton = makeButton(Textpanel, "Importbutton", importCaption);
    joinLastInRow(Textpanel, 2);
    Importlist = makeList(Textpanel, "Importlist", fieldEntries(),
                          QAbstractItemView::MultiSelection, fieldColumns);
    Importlist->hide();
    Snapbutton4 = makeButton(Textpanel, "Snapbutton4", snapCaption);
    Colorbutton = makeButton(Textpanel, "Colorbutton", QStringLiteral("&Color"));
    joinLastInRow(Textpanel, 2);
}

void PropertyPanels::buildRotatePanel() {
    makeLabel(Rotatepanel, QStringLiteral("Text Edit"));
    Field1 = new QLineEdit(Rotatepanel);
    Field1->setObjectName("Field(1)");
    Field1->setProperty("Tag", QStringLiteral("input"));
    Rotatepanel->layout()->addWidget(Field1);
    Fontbutton2 = makeButton(Rotatepanel, "Fontbutton2", fontsCaption);
    Ansibutton2 = makeButton(Rotatepanel, "Ansibutton2", QStringLiteral("&ASCII Char"));
    joinLastInRow(Rotatepanel, 2);
    Fontprop2 = makeStyleBoxes(Rotatepanel, QStringLiteral("Fontprop2"));
    joinLastInRow(Rotatepanel, 3);
    Importbutton3 = makeButton(Rotatepanel, "Importbutton3", importCaption);
    Importlist3 = makeList(Rotatepanel, "Importlist3", fieldEntries(),
                           QAbstractItemView::MultiSelection, fieldColumns);
    Importlist3->hide();
    Numberingbutton2 = makeButton(Rotatepanel, "Numberingbutton2", QStringLiteral("&Numbering"));
    QLabel* rotation = makeLabel(Rotatepanel, QStringLiteral("&Rotation"), "Label6");
    Rotatelist = new QComboBox(Rotatepanel);
    rotation->setBuddy(Rotatelist);
    Rotatelist->setObjectName("Rotatelist");
    Rotatelist->addItems({"None", "Down", "Up", "Upside"});
    Rotatelist->setCurrentIndex(0);
    Rotatepanel->layout()->addWidget(Rotatelist);
    Command3 = makeButton(Rotatepanel, "Command3", snapCaption);
    Command2 = makeButton(Rotatepanel, "Command2", QStringLiteral("&Color"));
    joinLastInRow(Rotatepanel, 2);
}

void PropertyPanels::buildGraphicsPanel() {
    makeLabel(Graphicspanel, QStringLiteral("Graphics File Name"), "Thelabel(1)");
    Picturefile = makeLabel(Graphicspanel, QString(), "Picturefile");
    Picturefile->setFrameShape(QFrame::Box);
    Picturefile->setWordWrap(true);
    Importbutton2 = makeButton(Graphicspanel, "Importbutton2", importCaption);
    Importlist2 = makeList(Graphicspanel, "Importlist2", fieldEntries(),
                           QAbstractItemView::SingleSelection, fieldColumns);
    Importlist2->hide();
    Snapbutton3 = makeButton(Graphicspanel, "Snapbutton3", snapCaption);
    Reproportionbutton =
        makeButton(Graphicspanel, "Reproportionbutton", QStringLiteral("&Reproportion"));
    Rotatebutton = makeButton(Graphicspanel, "Rotatebutton", QStringLiteral("Rot&ate"));
}

QFrame* PropertyPanels::makePanel(QWidget* editor, const char* name, const QString& caption) {
    auto* panel = new QFrame(editor);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // The style's grey for disabled captions all but vanishes on the silver panel; a darker one
    // still reads as off and can be read.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
    panel->setPalette(palette);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    if (!caption.isEmpty()) {
        auto* title = new QLabel(caption, panel);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
    }
    return panel;
}

void PropertyPanels::place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY) {
    const auto px = [](double twips, double perPixel) { return qRound(twips / perPixel); };
    const std::initializer_list<QFrame*> panels{Textpanel, Rotatepanel, Graphicspanel,
                                                Linepanel, Shapepanel,  Basepanel};
    // Taller where a large font needs it, so that every control and list shows whole.
    int height = px(panelHeight, twipsPerPixelY);
    for (QFrame* panel : panels)
        height = std::max(height, panel->minimumSizeHint().height());
    const QRect panelRect(px(screenWidthTwips - panelWidth - 240, twipsPerPixelX),
                          px(panelTop, twipsPerPixelY), px(panelWidth, twipsPerPixelX), height);
    for (QFrame* panel : panels)
        panel->setGeometry(panelRect);
    Commentbox->setGeometry(panelRect.left(), panelRect.bottom() + 1 + px(60, twipsPerPixelY),
                            panelRect.width(), px(1440, twipsPerPixelY));
}

void PropertyPanels::hideObjectPanels() {
    for (QFrame* panel : {Textpanel, Rotatepanel, Graphicspanel, Linepanel, Shapepanel})
        panel->hide();
}

void PropertyPanels::showOnly(QFrame* shown) {
    // A hint speaks of a control of the panel it was shown for.
    if (!shown->isVisibleTo(shown->parentWidget()))
        Commentbox->clear();
    for (QFrame* panel : {Textpanel, Rotatepanel, Graphicspanel, Linepanel, Shapepanel, Basepanel})
        if (panel != shown)
            panel->hide();
    shown->show();
    shown->raise();
}

void PropertyPanels::setEditMenuEnabled(bool enabled) {
    if (Editmenu)
        Editmenu->setEnabled(enabled);
}

void PropertyPanels::disableTextControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             Fontprop[0], Fontprop[1], Fontprop[2], Aligncheck[0], Aligncheck[1], Aligncheck[2],
             Fontbutton, Ansibutton, Colorbutton})
        control->setEnabled(false);
}

void PropertyPanels::applyTextKind(const QString& tag) {
    const bool text = tag != u"barcode" && tag != u"postnet";
    for (QWidget* control : std::initializer_list<QWidget*>{
             Alignmentpanel, Fontprop[0], Fontprop[1], Fontprop[2], Aligncheck[0], Aligncheck[1],
             Aligncheck[2], Fontbutton, Ansibutton, Colorbutton})
        control->setEnabled(text);
    Numberingbutton->setEnabled(tag != u"postnet");
    Symbologylist->setVisible(tag == u"barcode");
}

void PropertyPanels::showObjectPanel(DesignDocument& document, ElementRef element, AppState& state,
                                     bool applyKind) {
    const Design& design = document.design();
    if (!design.contains(element))
        return;
    const QRectF box = design.box(element);
    switch (element.collection) {
    case Collection::Rotextbox:
        setEditMenuEnabled(true);
        showOnly(Rotatepanel);
        QCoreApplication::processEvents();
        state.PanelUpdating = 1;
        loadTextPanel(document, element, state);
        state.PanelUpdating = 0;
        return;
    case Collection::Graphicsbox:
        if (box.width() != 0)
            state.AspectRatio = static_cast<float>(box.height() / box.width());
        Picturefile->setText(design.Graphicsbox.at(element.index)->Tag);
        showOnly(Graphicspanel);
        setEditMenuEnabled(false);
        return;
    default:
        break;
    }
    if (box.width() != 0)
        state.AspectRatio = static_cast<float>(box.height() / box.width());
    const QString tag = design.Textbox.at(element.index)->Tag;
    if (design.kindOf(element) == ObjectKind::Square ||
        design.kindOf(element) == ObjectKind::Circle) {
        const ShapePart* shape = design.Shapebox.at(element.index);
        showOnly(Shapepanel);
        setEditMenuEnabled(false);
        if (shape) {
            const QList<QListWidgetItem*> widths =
                Thicknesslist->findItems(QString::number(shape->BorderWidth), Qt::MatchExactly);
            if (!widths.isEmpty())
                Thicknesslist->setCurrentItem(widths.first());
            const int style = shape->BorderStyle;
            Borderstylelist->setCurrentRow(style == 0 ? 5 : style == 6 ? 6 : style - 1);
            Fillstylelist->setCurrentRow(shape->FillStyle);
        }
        disableTextControls();
    } else if (design.kindOf(element) == ObjectKind::Line) {
        const LinePart* line = design.Linebox.at(element.index);
        showOnly(Linepanel);
        setEditMenuEnabled(false);
        if (line) {
            Linewidthlist->setCurrentRow(line->BorderWidth - 1);
            Linestylelist->setCurrentRow(line->BorderStyle - 1);
        }
        disableTextControls();
    } else {
        setEditMenuEnabled(true);
        showOnly(Textpanel);
        QCoreApplication::processEvents();
        state.PanelUpdating = 1;
        loadTextPanel(document, element, state);
        state.PanelUpdating = 0;
        applyTextKind(tag);
        if (!applyKind)
            return;
        const qint16 backStyle = design.kindOf(element) == ObjectKind::Text ? 0 : 1;
        document.setProperties(element, tr("Text Kind"), [backStyle](const ObjectParts& parts) {
            parts.label->BackStyle = backStyle;
        });
    }
}

void PropertyPanels::loadTextPanel(const DesignDocument& document, ElementRef element, AppState&) {
    const Design& design = document.design();
    if (Textpanel->isVisibleTo(Textpanel->parentWidget()) &&
        element.collection == Collection::Textbox) {
        const LabelPart* label = design.Textbox.at(element.index);
        if (!label)
            return;
        Field0->setPlainText(isPlaceholder(label->Caption) ? QString() : label->Caption);
        Symbologylist->setCurrentIndex(static_cast<int>(label->Symbology));
        Fontprop[0]->setChecked(label->FontBold);
        Fontprop[1]->setChecked(label->FontUnderline);
        Fontprop[2]->setChecked(label->FontItalic);
        if (label->Alignment >= 0 && label->Alignment < 3)
            Aligncheck[label->Alignment]->setChecked(true);
    } else if (Rotatepanel->isVisibleTo(Rotatepanel->parentWidget()) &&
               element.collection == Collection::Rotextbox) {
        const RotatedPart* rotated = design.Rotextbox.at(element.index);
        if (!rotated)
            return;
        // The caption keeps a blank on each side of the typed text; the entry shows the text.
        Field1->setText(rotated->Caption == u"Text Placeholder" ? QString()
                                                                : rotated->Caption.trimmed());
        Fontprop2[0]->setChecked(rotated->FontBold);
        Fontprop2[1]->setChecked(rotated->FontUnderline);
        Fontprop2[2]->setChecked(rotated->FontItalic);
        const int entry = rotated->Angle == 270   ? 1
                          : rotated->Angle == 90  ? 2
                          : rotated->Angle == 180 ? 3
                                                  : 0;
        Rotatelist->setCurrentIndex(entry);
    }
}

QString PropertyPanels::instructionsText() {
    return QStringLiteral("Welcome to Pressfolio.\r\n\r\n") +
           QStringLiteral("To create a form, first select the format from the Formats menu, then "
                          "simply pick the 'objects' ") +
           QStringLiteral("from the Objects menu or tool bar, one at the time.  Objects can be "
                          "text boxes, images, ") +
           QStringLiteral("frames, circles, lines, bar codes, etc.  When the object has been "
                          "picked, you can drag it to its position, re-size ") +
           QStringLiteral("it, and give it special effects, such as fonts, alignment, color, "
                          "etc.  ");
}
