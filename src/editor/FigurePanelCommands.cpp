// Line and shape styling from their panels.
#include "editor/FigurePanelCommands.h"

#include "base/OleColor.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int solidLineRow = 0;
constexpr int noneBorderRow = 5;
constexpr int insideBorderRow = 6;
constexpr int transparentFillRow = 1;

qint16 borderStyleOf(int row) {
    return static_cast<qint16>(row == noneBorderRow ? 0 : row == insideBorderRow ? 6 : row + 1);
}

// The list shows `row` without running its own handler: the caller writes the value.
void showRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

} // namespace

FigurePanelCommands::FigurePanelCommands(DesignDocument& document, EditorSelection& selection,
                                         PropertyPanels& panels, Prompts& prompts,
                                         QWidget& keyboardSink)
    : QObject(&panels), document_(document), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    connect(panels.Linewidthlist, &QListWidget::currentRowChanged, this,
            &FigurePanelCommands::chooseLineWidth);
    connect(panels.Linestylelist, &QListWidget::currentRowChanged, this,
            &FigurePanelCommands::chooseLineStyle);
    connect(panels.Thicknesslist, &QListWidget::currentRowChanged, this,
            &FigurePanelCommands::chooseThickness);
    connect(panels.Borderstylelist, &QListWidget::currentRowChanged, this,
            &FigurePanelCommands::chooseBorderStyle);
    connect(panels.Fillstylelist, &QListWidget::currentRowChanged, this,
            &FigurePanelCommands::chooseFillStyle);
    connect(panels.Colorbutton2, &QPushButton::clicked, this,
            [this] { chooseColour(tr("Line Color"), false, true); });
    connect(panels.Colorbutton3, &QPushButton::clicked, this,
            [this] { chooseColour(tr("Border Color"), false, false); });
    connect(panels.Colorbutton4, &QPushButton::clicked, this,
            [this] { chooseColour(tr("Fill Color"), true, false); });
}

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
    keyboardSink_.setFocus();
    if (const std::optional<ElementRef> figure = selectedFigure(line))
        document_.setStyle(*figure, name, edit);
}

void FigurePanelCommands::chooseLineWidth(int row) {
    if (row < 0)
        return;
    // A wide line can only be solid.
    const bool thin = row == 0;
    panels_.Linestylelist->setEnabled(thin);
    if (!thin)
        showRow(panels_.Linestylelist, solidLineRow);
    style(true, tr("Line Width"), [&](const ObjectParts& parts) {
        if (!thin)
            parts.line->BorderStyle = 1;
        parts.line->BorderWidth = static_cast<qint16>(row + 1);
    });
}

void FigurePanelCommands::chooseLineStyle(int row) {
    if (row < 0)
        return;
    style(true, tr("Line Style"), [&](const ObjectParts& parts) {
        parts.line->BorderStyle = static_cast<qint16>(row + 1);
    });
}

void FigurePanelCommands::chooseThickness(int row) {
    if (row < 0)
        return;
    // A wide border is drawn inside the shape.
    const bool thin = row == 0;
    panels_.Borderstylelist->setEnabled(thin);
    if (!thin)
        showRow(panels_.Borderstylelist, insideBorderRow);
    const qint16 width = panels_.Thicknesslist->item(row)->text().toShort();
    style(false, tr("Border Width"), [&](const ObjectParts& parts) {
        if (!thin)
            parts.shape->BorderStyle = 6;
        parts.shape->BorderWidth = width;
    });
}

void FigurePanelCommands::chooseBorderStyle(int row) {
    if (row < 0)
        return;
    style(false, tr("Border Style"),
          [&](const ObjectParts& parts) { parts.shape->BorderStyle = borderStyleOf(row); });
}

void FigurePanelCommands::chooseFillStyle(int row) {
    if (row < 0)
        return;
    style(false, tr("Fill Pattern"),
          [&](const ObjectParts& parts) { parts.shape->FillStyle = static_cast<qint16>(row); });
}

void FigurePanelCommands::chooseColour(const QString& name, bool fill, bool line) {
    keyboardSink_.setFocus();
    const std::optional<QColor> chosen = prompts_.colour(panels_.lastDialogColour, name);
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    const qint32 colour = OleColor::fromQColor(*chosen);
    // A fill colour shows only in a fill: a transparent shape becomes solid.
    const int fillRow = panels_.Fillstylelist->currentRow();
    const bool makeSolid = fill && (fillRow == transparentFillRow || fillRow < 0);
    if (makeSolid)
        showRow(panels_.Fillstylelist, 0);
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
