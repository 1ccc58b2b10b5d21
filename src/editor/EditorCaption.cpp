// The Form Editor's caption.
#include "editor/EditorCaption.h"

#include "document/DesignDocument.h"
#include "formats/LabelStock.h"
#include "formats/StandardFormats.h"

#include <QWidget>

namespace {

// Every caption begins with this text, except a standard format's, which brings a caption of its
// own.
const QString editorCaption = QStringLiteral("Form Editor");
// Blanks after a name opened or chosen, and after a name saved.
constexpr int openedBlanks = 31;
// Example: showNamed("a.frm", 31) gives "Form Editor (a.frm)" followed by 31 blanks; after a save
// the name is followed by one blank only.
constexpr int savedBlanks = 1;

} // namespace

// The window owns the caption; the document's signals alone keep the caption in step with the
// file.
EditorCaption::EditorCaption(QWidget& window, const DesignDocument& document)
    : QObject(&window), window_(window), document_(document) {
    connect(&document_, &DesignDocument::opened, this, &EditorCaption::showOpened);
    connect(&document_, &DesignDocument::saved, this, &EditorCaption::showSaved);
    connect(&document_, &DesignDocument::cleared, this, &EditorCaption::showPlain);
}

void EditorCaption::showPlain() {
    window_.setWindowTitle(editorCaption);
}

// A recovered copy of a design never saved has no name to show.
void EditorCaption::showOpened() {
    if (document_.fileName().isEmpty())
        showPlain();
    else
        showNamed(document_.fileName(), openedBlanks);
}

void EditorCaption::showSaved() {
    // Unlike showOpened, this does not check for an empty name and shows whatever name the
    // document holds.
    showNamed(document_.fileName(), savedBlanks);
}

void EditorCaption::showNamed(const QString& name, int trailingBlanks) {
    window_.setWindowTitle(editorCaption + QStringLiteral(" (") + name + u')' +
                           QString(trailingBlanks, u' '));
}

void EditorCaption::showStandardFormat(const StandardFormat& format) {
    window_.setWindowTitle(format.editorCaption);
}

void EditorCaption::showLabelStock(const LabelStock& stock, const SheetFormat& format) {
    // The two-string arg fills %1 and %2; each later arg fills the lowest remaining marker.
    // Example: a stock titled "T" with description "D", 3 columns and 10 rows gives "Form Editor
    // (T D, 3 c, 10 r)" and 31 blanks.
    showNamed(QStringLiteral("%1 %2, %3 c, %4 r")
                  .arg(stock.title(), stock.description)
                  .arg(format.ColumnCount)
                  .arg(format.RowCount),
              openedBlanks);
}

void EditorCaption::showPrivateFormat(const QString& path) {
    showNamed(path, openedBlanks);
}

void EditorCaption::showTemplateCleared() {
    // One blank after the caption and no parentheses.
    window_.setWindowTitle(editorCaption + u' ');
}

void EditorCaption::showTemplateOpened(const QString& path) {
    // The path follows after a single blank without parentheses. A saved template is shown as
    // "Form Editor (path)" with no trailing blanks.
    window_.setWindowTitle(editorCaption + u' ' + path);
}

void EditorCaption::showTemplateSaved(const QString& path) {
    showNamed(path, 0);
}
