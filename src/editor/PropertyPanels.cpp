// The property panels of the Form Editor.
#include "editor/PropertyPanels.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QListWidget* makeList(QWidget* panel, const char* name, const QStringList& entries,
                      QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection) {
    auto* list = new QListWidget(panel);
    list->setObjectName(name);
    list->addItems(entries);
    list->setSelectionMode(mode);
    panel->layout()->addWidget(list);
    return list;
}

QStringList fieldEntries() {
    QStringList entries{QString()};
    for (int i = 1; i <= 15; ++i)
        entries << QString::number(i);
    return entries;
}

const QStringList styleNames{"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

} // namespace

PropertyPanels::PropertyPanels(QWidget* editor) : QObject(editor) {
    Textpanel = makePanel(editor, "Textpanel");
    Rotatepanel = makePanel(editor, "Rotatepanel");
    Graphicspanel = makePanel(editor, "Graphicspanel");
    Linepanel = makePanel(editor, "Linepanel");
    Shapepanel = makePanel(editor, "Shapepanel");
    Basepanel = makePanel(editor, "Basepanel");

    Importlist = makeList(Textpanel, "Importlist", fieldEntries(), QAbstractItemView::MultiSelection);
    Importlist3 =
        makeList(Rotatepanel, "Importlist3", fieldEntries(), QAbstractItemView::MultiSelection);
    Importlist2 = makeList(Graphicspanel, "Importlist2", fieldEntries());
    for (QListWidget* list : {Importlist, Importlist2, Importlist3})
        list->hide();
    Rotatelist = new QComboBox(Rotatepanel);
    Rotatelist->setObjectName("Rotatelist");
    Rotatelist->addItems({"None", "Down", "Up", "Upside"});
    Rotatelist->setCurrentIndex(0);
    Rotatepanel->layout()->addWidget(Rotatelist);
    Linewidthlist = makeList(Linepanel, "Linewidthlist", {"1", "2", "3", "4", "5", "6"});
    Linestylelist = makeList(Linepanel, "Linestylelist", styleNames);
    Linestylelist->setCurrentRow(0);
    Thicknesslist =
        makeList(Shapepanel, "Thicknesslist", {"1", "2", "3", "5", "7", "10", "15", "20"});
    Borderstylelist = makeList(Shapepanel, "Borderstylelist", styleNames + QStringList{"None", "Inside"});
    Borderstylelist->setCurrentRow(0);
    Fillstylelist = makeList(Shapepanel, "Fillstylelist",
                             {"Solid", "Transparent", "Horizontal Lines", "Vertical Lines",
                              "Upward Diagonal", "Downward Diagonal", "Cross", "Diagonal Cross"});

    Instructionslabel = new QLabel(instructionsText(), Basepanel);
    Instructionslabel->setObjectName("Instructionslabel");
    Instructionslabel->setWordWrap(true);
    Instructionslabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Basepanel->layout()->addWidget(Instructionslabel);

    Commentbox = new QLabel(editor);
    Commentbox->setObjectName("Commentbox");
    Commentbox->setWordWrap(true);
    Commentbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    hideObjectPanels();
}

QFrame* PropertyPanels::makePanel(QWidget* editor, const char* name) {
    auto* panel = new QFrame(editor);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(palette);
    new QVBoxLayout(panel);
    return panel;
}

void PropertyPanels::place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY) {
    const auto px = [](double twips, double perPixel) { return qRound(twips / perPixel); };
    const QRect panelRect(px(screenWidthTwips - panelWidth - 240, twipsPerPixelX),
                          px(panelTop, twipsPerPixelY), px(panelWidth, twipsPerPixelX),
                          px(panelHeight, twipsPerPixelY));
    for (QFrame* panel : {Textpanel, Rotatepanel, Graphicspanel, Linepanel, Shapepanel, Basepanel})
        panel->setGeometry(panelRect);
    Commentbox->setGeometry(panelRect.left(), panelRect.bottom() + 1 + px(60, twipsPerPixelY),
                            panelRect.width(), px(1440, twipsPerPixelY));
}

void PropertyPanels::hideObjectPanels() {
    for (QFrame* panel : {Textpanel, Rotatepanel, Graphicspanel, Linepanel, Shapepanel})
        panel->hide();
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
