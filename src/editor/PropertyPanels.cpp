// The property panels of the Form Editor, and which of them an object shows.
#include "editor/PropertyPanels.h"

#include "document/DesignDocument.h"
#include "editor/GraphicsPanel.h"
#include "editor/LinePanel.h"
#include "editor/PanelParts.h"
#include "editor/RotatedTextPanel.h"
#include "editor/ShapePanel.h"
#include "editor/TextPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <algorithm>

// Builds the five object panels, the base panel with the instructions and the hint label, all as
// children of the editor. Each panel's Snap-to-Grid press is forwarded as the single
// snapToGridPressed signal. The object panels end hidden, so the base panel is the only panel not
// hidden at the start.
PropertyPanels::PropertyPanels(QWidget* editor)
    : QObject(editor), text_(new TextPanel(editor)), rotated_(new RotatedTextPanel(editor)),
      graphics_(new GraphicsPanel(editor)), line_(new LinePanel(editor)),
      shape_(new ShapePanel(editor)) {
    Basepanel = new QFrame(editor);
    PanelParts::setUpPanel(Basepanel, "Basepanel", QString());
    auto* instructions = new QLabel(instructionsText(), Basepanel);
    instructions->setObjectName("Instructionslabel");
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Basepanel->layout()->addWidget(instructions);

    hint_ = new QLabel(editor);
    hint_->setObjectName("Commentbox");
    QFont hintFont("MS Sans Serif");
    hintFont.setPointSizeF(8.25);
    hint_->setFont(hintFont);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(text_, &TextPanel::snapPressed, this, &PropertyPanels::snapToGridPressed);
    connect(rotated_, &RotatedTextPanel::snapPressed, this, &PropertyPanels::snapToGridPressed);
    connect(graphics_, &GraphicsPanel::snapPressed, this, &PropertyPanels::snapToGridPressed);
    connect(line_, &LinePanel::snapPressed, this, &PropertyPanels::snapToGridPressed);
    connect(shape_, &ShapePanel::snapPressed, this, &PropertyPanels::snapToGridPressed);

    hideObjectPanels();
}

QList<QFrame*> PropertyPanels::objectPanels() const {
    return {text_, rotated_, graphics_, line_, shape_};
}

QList<QFrame*> PropertyPanels::allPanels() const {
    return objectPanels() << Basepanel;
}

// The width is the larger of panelWidth in pixels and every panel's minimum size hint. For
// example, at 15 twips per pixel, 2835 twips give 189 pixels; a panel needing 210 pixels makes it
// 210.
int PropertyPanels::widthPixels(double twipsPerPixelX) const {
    int width = qRound(panelWidth / twipsPerPixelX);
    for (const QFrame* panel : allPanels())
        width = std::max(width, panel->minimumSizeHint().width());
    return width;
}

// All six panels get one rectangle, so they lie on one another and showOnly decides which is seen.
// The right edge sits 240 twips in from the screen's right edge. For example, a 28800-twip screen
// at 15 twips per pixel puts the right edge at 1904 and, with width 189, the left edge at 1715.
// The hint label goes 60 twips below the panels and is 1440 twips tall.
void PropertyPanels::place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY) {
    const auto px = [](double twips, double perPixel) { return qRound(twips / perPixel); };
    const QList<QFrame*> panels = allPanels();
    // Taller where a large font needs it, so that every control and list shows whole.
    int height = px(panelHeight, twipsPerPixelY);
    for (QFrame* panel : panels)
        height = std::max(height, panel->minimumSizeHint().height());
    const int width = widthPixels(twipsPerPixelX);
    const QRect panelRect(px(screenWidthTwips - 240, twipsPerPixelX) - width,
                          px(panelTop, twipsPerPixelY), width, height);
    for (QFrame* panel : panels)
        panel->setGeometry(panelRect);
    // QRect::bottom() is the last row inside the rectangle, so the +1 starts the gap on the first
    // row below it.
    hint_->setGeometry(panelRect.left(), panelRect.bottom() + 1 + px(60, twipsPerPixelY),
                       panelRect.width(), px(1440, twipsPerPixelY));
}

int PropertyPanels::left() const {
    return hint_->geometry().left();
}

// The same +1 rule gives the first free row under the hint label.
int PropertyPanels::bottom() const {
    return hint_->geometry().bottom() + 1;
}

void PropertyPanels::hideObjectPanels() {
    for (QFrame* panel : objectPanels())
        panel->hide();
}

void PropertyPanels::setEnabled(bool enabled) {
    for (QFrame* panel : allPanels())
        panel->setEnabled(enabled);
}

void PropertyPanels::hideInstructions() {
    Basepanel->hide();
}

bool PropertyPanels::basePanelShown() const {
    return Basepanel->isVisible();
}

// Setting an identical text again is skipped, so repeating a hint leaves the label untouched.
void PropertyPanels::showHint(const QString& hint) {
    if (hint_->text() != hint)
        hint_->setText(hint);
}

void PropertyPanels::clearHint() {
    hint_->clear();
}

// isVisibleTo is false only when the panel was hidden, so the hint clears on a switch to another
// panel but stays when the same panel is shown again. Basepanel is in allPanels, so the
// instructions hide too. raise() matters because the panels overlap.
void PropertyPanels::showOnly(QFrame* shown) {
    // A hint speaks of a control of the panel it was shown for.
    if (!shown->isVisibleTo(shown->parentWidget()))
        hint_->clear();
    for (QFrame* panel : allPanels())
        if (panel != shown)
            panel->hide();
    shown->show();
    shown->raise();
}

// The menu is enabled while either flag holds; with no menu set yet, only the flag is stored.
void PropertyPanels::setEditMenuEnabled(bool enabled) {
    textEditing_ = enabled;
    if (editMenu_)
        editMenu_->setEnabled(textEditing_ || objectCommandsOffered_);
}

void PropertyPanels::offerObjectCommands(bool offered) {
    objectCommandsOffered_ = offered;
    if (editMenu_)
        editMenu_->setEnabled(textEditing_ || objectCommandsOffered_);
}

// Squares and circles go to the Shape Panel and lines to the Line Panel; every other kind uses the
// Text Panel.
QFrame* PropertyPanels::panelOfLabel(ObjectKind kind) const {
    if (kind == ObjectKind::Square || kind == ObjectKind::Circle)
        return shape_;
    if (kind == ObjectKind::Line)
        return line_;
    return text_;
}

// An element missing from the design is ignored. Rotated texts and images are routed by their
// collection, everything else by the kind of its label. The loads only read the parts.
void PropertyPanels::showObjectPanel(const DesignDocument& document, ElementRef element) {
    const Design& design = document.design();
    if (!design.contains(element))
        return;
    switch (element.collection) {
    case Collection::Rotextbox:
        setEditMenuEnabled(true);
        showOnly(rotated_);
        QCoreApplication::processEvents();
        // A null part leaves the panel showing whatever it held before.
        if (const RotatedPart* rotated = design.Rotextbox.at(element.index))
            rotated_->load(*rotated);
        return;
    case Collection::Graphicsbox:
        graphics_->showFileName(design.Graphicsbox.at(element.index)->Tag);
        showOnly(graphics_);
        setEditMenuEnabled(false);
        return;
    default:
        break;
    }
    const ObjectKind kind = design.kindOf(element);
    QFrame* panel = panelOfLabel(kind);
    // Only the Text Panel's kinds keep the Edit menu on for text editing.
    setEditMenuEnabled(panel == text_);
    showOnly(panel);
    if (panel == text_) {
        QCoreApplication::processEvents();
        if (const LabelPart* label = design.Textbox.at(element.index))
            text_->load(*label);
        text_->applyKind(kind);
        return;
    }
    if (panel == shape_) {
        if (const ShapePart* shape = design.Shapebox.at(element.index))
            shape_->load(*shape);
    } else if (const LinePart* line = design.Linebox.at(element.index)) {
        line_->load(*line);
    }
    // While a line or shape is shown, the hidden Text Panel's style controls are disabled.
    text_->disableStyleControls();
}

// Uses the same routing as showObjectPanel, but startNew replaces load for texts. It expects the
// element and its parts to be present in the design, since nothing is checked.
void PropertyPanels::showNewObject(const Design& design, ElementRef element) {
    switch (element.collection) {
    case Collection::Rotextbox:
        showOnly(rotated_);
        setEditMenuEnabled(true);
        rotated_->startNew(*design.Rotextbox.at(element.index));
        return;
    case Collection::Graphicsbox:
        showOnly(graphics_);
        setEditMenuEnabled(false);
        graphics_->showFileName(design.Graphicsbox.at(element.index)->Tag);
        return;
    default:
        break;
    }
    const LabelPart& label = *design.Textbox.at(element.index);
    const ObjectKind kind = Design::kindOf(label);
    QFrame* panel = panelOfLabel(kind);
    showOnly(panel);
    setEditMenuEnabled(panel == text_);
    if (panel == text_) {
        // The kind is applied before startNew presets the panel.
        text_->applyKind(kind);
        text_->startNew(label);
    } else if (panel == shape_) {
        shape_->load(*design.Shapebox.at(element.index));
    } else {
        line_->load(*design.Linebox.at(element.index));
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

// Each list is found by object name; a panel without one is skipped. "Importlist3" is the name
// RotatedTextPanel gives its list.
void PropertyPanels::nameFields(const QStringList& names) {
    const std::pair<QFrame*, const char*> lists[] = {
        {text_, "Importlist"}, {rotated_, "Importlist3"}, {graphics_, "Importlist2"}};
    for (const auto& [panel, name] : lists)
        if (auto* list = panel->findChild<QListWidget*>(QLatin1String(name)))
            PanelParts::nameFields(list, names);
}
