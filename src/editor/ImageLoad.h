// Choosing and loading an image object's picture: the file dialog, then the object sized by
// the picture (a raster picture 720 twips wide in its proportions, any other at its natural
// size at its resolution, 400 dots per inch when it states none).
#pragma once

#include <QString>

class Prompts;
struct ImagePart;

namespace ImageLoad {

QString filter();

// False, with the object as it was, when no file was chosen or the file holds no picture (which
// a message then names).
bool chooseAndLoad(Prompts& prompts, const QString& folder, ImagePart& image);

} // namespace ImageLoad
