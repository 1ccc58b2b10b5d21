// The Graphics Panel's commands.
#include "editor/GraphicsPanelCommands.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/GraphicsPanel.h"
#include "editor/ImageLoad.h"
#include "editor/PropertyPanels.h"
#include "render/ImageControl.h"

#include <QWidget>
#include <utility>

// Parented to the property panels and wired to three of the panel's signals; snap and field import
// are not handled here.
GraphicsPanelCommands::GraphicsPanelCommands(DesignDocument& document, AppState& state,
                                             EditorSelection& selection, PropertyPanels& panels,
                                             Prompts& prompts, QWidget& keyboardSink)
    : QObject(&panels), document_(document), state_(state), selection_(selection),
      panel_(panels.graphics()), prompts_(prompts), keyboardSink_(keyboardSink) {
    connect(&panel_, &GraphicsPanel::fileNamePressed, this, &GraphicsPanelCommands::chooseFile);
    connect(&panel_, &GraphicsPanel::reproportionPressed, this,
            &GraphicsPanelCommands::reproportion);
    connect(&panel_, &GraphicsPanel::rotatePressed, this, &GraphicsPanelCommands::rotate);
}

// Builds a fresh ImageControl from the object's Picture path on every call.
ImageControl GraphicsPanelCommands::pictureOf(ElementRef element) const {
    ImageControl control;
    control.setPicture(document_.design().Graphicsbox.at(element.index)->Picture);
    return control;
}

void GraphicsPanelCommands::chooseFile(bool fromNameBox) {
    // Does nothing unless an image object is selected.
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Graphicsbox);
    if (!element)
        return;
    // Works on a copy: a cancelled or failed load leaves the object as it was, and only a
    // successful one is written back through setProperties under the Picture caption.
    ImagePart image = *document_.design().Graphicsbox.at(element->index);
    if (ImageLoad::chooseAndLoad(prompts_, state_.AppPath, image)) {
        document_.setProperties(*element, tr("Picture"),
                                [&](const ObjectParts& parts) { *parts.image = image; });
        panel_.showFileName(image.Tag);
    }
    // Handles are shown again after a click on the name box whether or not a picture was loaded.
    if (fromNameBox) {
        selection_.showHandlesAgain();
    }
}

void GraphicsPanelCommands::reproportion() {
    // Focus goes back to the keyboard sink first, even when nothing is selected.
    keyboardSink_.setFocus();
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Graphicsbox);
    if (!element)
        return;
    const ImageControl control = pictureOf(*element);
    // No picture or a zero width ends here, before the division below.
    if (!control.hasImage() || control.imageWidth() <= 0)
        return;
    // Example: an 800 by 600 pixel picture gives 0.75, so an object 720 twips wide becomes 540
    // tall.
    const double proportion = double(control.imageHeight()) / control.imageWidth();
    document_.setProperties(*element, tr("Reproportion"), [&](const ObjectParts& parts) {
        parts.image->Height = static_cast<float>(parts.image->Width * proportion);
    });
    selection_.showHandlesAgain();
    selection_.takeAspectRatio();
}

void GraphicsPanelCommands::rotate() {
    keyboardSink_.setFocus();
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Graphicsbox);
    if (!element)
        return;
    if (pictureOf(*element).imageFlags() != ImageControl::rasterImage) {
        prompts_.message(QStringLiteral("Only raster images (not vector images) can be rotated."),
                         state_.AppTitle, Prompts::Icon::Exclamation);
        return;
    }
    document_.setProperties(*element, tr("Rotate"), [](const ObjectParts& parts) {
        ImagePart& image = *parts.image;
        // Turns counts quarter turns from 0 to 3 and wraps, 3 becoming 0; a 720 by 540 object
        // becomes 540 by 720.
        image.Turns = static_cast<qint16>((image.Turns + 1) % 4);
        std::swap(image.Width, image.Height);
    });
    selection_.showHandlesAgain();
}
