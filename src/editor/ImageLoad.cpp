// Loading an image object's picture.
#include "editor/ImageLoad.h"

#include "base/AppSettings.h"
#include "base/Prompts.h"
#include "document/ImagePart.h"
#include "render/ImageControl.h"

namespace ImageLoad {

QString filter() {
    return QStringLiteral("Images (*.bmp *.gif *.jpg *.jpeg *.png *.tif *.tiff *.svg)");
}

bool chooseAndLoad(Prompts& prompts, const QString& folder, ImagePart& image) {
    const QString title = QStringLiteral("Open Image");
    AppSettings settings;
    const QString path = prompts.openFileName(
        title, settings.startFolder(AppSettings::Folder::Pictures, folder), filter());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return false;
    // A form whose pictures have moved looks for them here too.
    settings.rememberFolder(AppSettings::Folder::Pictures, path);
    // Its hasImage and errorText decide between sizing the object and showing the failure message.
    ImageControl control;
    control.setPicture(path);
    if (!control.hasImage()) {
        prompts.message(ImageControl::failureMessage(path, control.errorText()), title,
                        Prompts::Icon::Exclamation);
        return false;
    }
    const double resolution = control.resolution() > 0 ? control.resolution() : 400;
    // Example: 800 by 600 pixels at 200 dots per inch give 5760 by 4320 twips; as a raster picture
    // the object becomes 720 by 540.
    const double width = control.imageWidth() * 1440.0 / resolution;
    const double height = control.imageHeight() * 1440.0 / resolution;
    if (control.imageFlags() == ImageControl::rasterImage) {
        image.Width = 720;
        // A width of zero keeps the object square at 720.
        image.Height = static_cast<float>(width > 0 ? 720 * height / width : 720);
    } else {
        image.Width = static_cast<float>(width);
        image.Height = static_cast<float>(height);
    }
    // Written only after every check has passed; Turns goes back to 0 so a new picture starts
    // unrotated.
    image.Picture = path;
    image.Tag = path;
    image.Turns = 0;
    return true;
}

} // namespace ImageLoad
