// Line and shape styling from their panels.
#include "editor/FigurePanelCommands.h"

#include "base/OleColor.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/LinePanel.h"
#include "editor/PropertyPanels.h"
#include "editor/ShapePanel.h"

#include <QWidget>

// Keyboard focus goes back to keyboardSink after each panel command.
FigurePanelCommands::FigurePanelCommands(DesignDocument& document, EditorSelection& selection,
                                         PropertyPanels& panels, Prompts& prompts,
                                         QWidget& keyboardSink)
    : QObject(&panels), document_(document), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    const LinePanel& line = panels.line();
    connect(&line, &LinePanel::widthChosen, this, &FigurePanelCommands::chooseLineWidth);
    connect(&line, &LinePanel::styleChosen, this, &FigurePanelCommands::chooseLineStyle);
    // chooseColour's flags pick the part: fill false and line true for a line colour, both false
    // for a border colour, fill true for a fill colour.
    connect(&line, &LinePanel::colourPressed, this,
            [this] { chooseColour(tr("Line Color"), false, true); });
    const ShapePanel& shape = panels.shape();
    connect(&shape, &ShapePanel::widthChosen, this, &FigurePanelCommands::chooseBorderWidth);
    connect(&shape, &ShapePanel::borderStyleChosen, this, &FigurePanelCommands::chooseBorderStyle);
    connect(&shape, &ShapePanel::fillStyleChosen, this, &FigurePanelCommands::chooseFillStyle);
    connect(&shape, &ShapePanel::borderColourPressed, this,
            [this] { chooseColour(tr("Border Color"), false, false); });
    connect(&shape, &ShapePanel::fillColourPressed, this,
            [this] { chooseColour(tr("Fill Color"), true, false); });
}

// Lines and shapes both live in the Textbox collection; the index's presence in Linebox or
// Shapebox tells which one it is.
std::optional<ElementRef> FigurePanelCommands::selectedFigure(bool line) const {
    const std::optional<ElementRef> selected = selection_.selectedObject();
    if (!selected || selected->collection != Collection::Textbox)
        return std::nullopt;
    const Design& design = document_.design();
    const bool has =
        line ? design.Linebox.contains(selected->index) : design.Shapebox.contains(selected->index);
    return has ? selected : std::nullopt;
}

void FigurePanelCommands::style(bool line, const QString& name,
                                const std::function<void(const ObjectParts&)>& edit) {
    // The focus moves before the check, so it leaves the panel even when no figure is selected.
    keyboardSink_.setFocus();
    const std::optional<ElementRef> figure = selectedFigure(line);
    if (!figure)
        return;
    // A single selection takes one style edit; a group takes one edit over every figure of the
    // current object's kind, and figures of the other kind are left alone.
    if (!selection_.severalSelected()) {
        document_.setStyle(*figure, name, edit);
        return;
    }
    // The panel shows the current object's kind; its choice goes to every selected figure of
    // that kind, in one step.
    const Design& design = document_.design();
    std::vector<ElementRef> figures;
    for (const ElementRef element : selection_.selectedObjects())
        if (element.collection == Collection::Textbox &&
            (line ? design.Linebox.contains(element.index)
                  : design.Shapebox.contains(element.index)))
            figures.push_back(element);
    document_.setPropertiesAll(figures, name, edit);
}

void FigurePanelCommands::chooseLineWidth(qint16 width) {
    // A wide line can only be solid.
    style(true, tr("Line Width"), [&](const ObjectParts& parts) {
        // Example: a width of 3 sets BorderStyle 1 before the width; a width of 1 leaves the style
        // as it was.
        if (width > 1)
            parts.line->BorderStyle = 1;
        parts.line->BorderWidth = width;
    });
}

void FigurePanelCommands::chooseLineStyle(qint16 lineStyle) {
    style(true, tr("Line Style"),
          [&](const ObjectParts& parts) { parts.line->BorderStyle = lineStyle; });
}

void FigurePanelCommands::chooseBorderWidth(qint16 width) {
    // A wide border is drawn inside the shape.
    style(false, tr("Border Width"), [&](const ObjectParts& parts) {
        // This overrides any border style chosen before; a width of 1 leaves the style unchanged.
        if (width > 1)
            parts.shape->BorderStyle = 6;
        parts.shape->BorderWidth = width;
    });
}

void FigurePanelCommands::chooseBorderStyle(qint16 borderStyle) {
    style(false, tr("Border Style"),
          [&](const ObjectParts& parts) { parts.shape->BorderStyle = borderStyle; });
}

void FigurePanelCommands::chooseFillStyle(qint16 fillStyle) {
    style(false, tr("Fill Pattern"),
          [&](const ObjectParts& parts) { parts.shape->FillStyle = fillStyle; });
}

void FigurePanelCommands::chooseColour(const QString& name, bool fill, bool line) {
    keyboardSink_.setFocus();
    // The dialog opens at the last colour chosen; cancelling changes neither that colour nor any
    // figure.
    const std::optional<QColor> chosen = prompts_.colour(panels_.lastDialogColour, name);
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    const qint32 colour = OleColor::fromQColor(*chosen);
    // A fill colour shows only in a fill: a transparent shape becomes solid.
    const bool makeSolid = fill && !panels_.shape().showsFill();
    if (makeSolid)
        panels_.shape().showSolidFill();
    // One edit sets the line colour, the fill colour or the border colour, chosen by the same
    // flags as the dialog.
    style(line, name, [&](const ObjectParts& parts) {
        if (line) {
            parts.line->BorderColor = colour;
        } else if (fill) {
            parts.shape->FillColor = colour;
            if (makeSolid)
                parts.shape->FillStyle = 0;
        } else {
            parts.shape->BorderColor = colour;
        }
    });
}
