// Where a run's pages go: the PDF file a run without a printer writes, asked for at every run so
// that no job ever replaces another unasked, and the words that tell the user where they went.
#pragma once

#include <QString>

class Prompts;

namespace PrintDestination {

// The PDF file to write, asked for with `proposedPath` offered; an existing file is replaced only
// when the user says so. Empty when the user cancelled.
QString askFile(Prompts& prompts, const QString& messageTitle, const QString& proposedPath);
// "10 sheets written to ~/cards.pdf"
QString written(int sheets, const QString& path);
// "10 sheets sent to Office"
QString sent(int sheets, const QString& printerName);

} // namespace PrintDestination
