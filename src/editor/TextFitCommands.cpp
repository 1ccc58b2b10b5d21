// Choosing how a text fits its box.
#include "editor/TextFitCommands.h"

#include "document/DesignDocument.h"
#include "document/LabelAutoSize.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"
#include "editor/TextPanel.h"
#include "render/LabelTextFit.h"

#include <QWidget>
#include <algorithm>

// Each control calls change with an edit that writes one field from a double. The boxes pass a
// bool, stored as 0 or 1 and read back as value != 0, and the smallest size passes points narrowed
// to float. Shrink and wrap are Fitting steps, and the smallest size is a Size step.
TextFitCommands::TextFitCommands(DesignDocument& document, EditorSelection& selection,
                                 PropertyPanels& panels, QWidget& keyboardSink)
    : QObject(&panels), document_(document), selection_(selection), keyboardSink_(keyboardSink) {
    TextPanel& panel = panels.text();
    connect(&panel, &TextPanel::shrinkChosen, this, [this](bool on) {
        change(
            tr("Shrink to Fit"),
            [](LabelPart& label, double value) { label.ShrinkToFit = value != 0; }, on,
            Step::Fitting);
    });
    connect(&panel, &TextPanel::wrapChosen, this, [this](bool on) {
        change(
            tr("Wrap"), [](LabelPart& label, double value) { label.WordWrap = value != 0; }, on,
            Step::Fitting);
    });
    connect(&panel, &TextPanel::minimumSizeChosen, this, [this](double points) {
        change(
            tr("Smallest Size"),
            [](LabelPart& label, double value) { label.MinimumFontSize = float(value); }, points,
            Step::Size);
    });
}

// Nothing changes when fitting and AutoSize already agree. When fitting turns on for an auto-sized
// text, the width reaches the label's right edge but never shrinks: Width 50, Left 30, labelWidth
// 200 gives max(50, 170) = 170. When fitting turns off on a fixed box, AutoSize returns and the
// box is fitted to its caption.
void TextFitCommands::takeFitting(LabelPart& label, double labelWidth) {
    const bool fitting = LabelTextFit::fitsToBox(label);
    if (fitting && label.AutoSize) {
        label.AutoSize = false;
        label.Width = std::max(label.Width, float(labelWidth - label.Left));
    } else if (!fitting && !label.AutoSize) {
        label.AutoSize = true;
        LabelAutoSize::fit(label);
    }
}

// Only a selected text object is changed; bar codes and every other kind are ignored.
void TextFitCommands::change(const QString& name, void (*edit)(LabelPart&, double), double value,
                             Step step) {
    const std::optional<ElementRef> element = selection_.selectedLabel();
    if (!element || document_.design().kindOf(*element) != ObjectKind::Text)
        return;
    // The edit is tried first on a copy of the stored LabelPart. If the copy still compares equal
    // to the stored part, no step is made.
    LabelPart changed = *document_.design().Textbox.at(element->index);
    edit(changed, value);
    // A click that changes nothing makes no step.
    if (changed == *document_.design().Textbox.at(element->index))
        return;
    // The label width is read before the step, so the edit inside the step can use it.
    const double labelWidth = document_.design().SheetFormat.LabelWidth;
    // Inside the step the edit is applied again to the document's own part. Fitting is then
    // reconciled for shrink and wrap only, so a smallest-size change leaves AutoSize as it is.
    document_.setProperties(*element, name, [&](const ObjectParts& parts) {
        edit(*parts.label, value);
        if (step == Step::Fitting)
            takeFitting(*parts.label, labelWidth);
    });
    selection_.showHandlesAgain();
    // The size box keeps the focus, so that its arrows go on stepping.
    if (step == Step::Fitting)
        keyboardSink_.setFocus();
}
