// Choosing the symbology of a bar code.
#include "editor/SymbologyCommands.h"

#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"
#include "editor/TextPanel.h"

#include <QWidget>

// The commands object is parented to the panels, so Qt destroys it with them. It reacts only to
// the Text Panel's symbologyChosen signal.
SymbologyCommands::SymbologyCommands(DesignDocument& document, EditorSelection& selection,
                                     PropertyPanels& panels, QWidget& keyboardSink)
    : QObject(&panels), document_(document), selection_(selection), keyboardSink_(keyboardSink) {
    connect(&panels.text(), &TextPanel::symbologyChosen, this, &SymbologyCommands::choose);
}

void SymbologyCommands::choose(int entry) {
    const std::optional<ElementRef> element = selection_.selectedLabel();
    // The choice is dropped when no label is selected, when the entry falls outside
    // BarcodeSymbologies::all (a combo box can report -1), or when the selected object is not a
    // bar code, such as a POSTNET object.
    if (!element || entry < 0 || entry >= int(BarcodeSymbologies::all.size()) ||
        document_.design().kindOf(*element) != ObjectKind::Barcode)
        return;
    // The list entry is taken as a position in BarcodeSymbologies::all, the same order in which
    // TextPanel filled the combo box.
    const BarcodeSymbology symbology = BarcodeSymbologies::all[entry];
    document_.setProperties(*element, tr("Bar Code Kind"), [symbology](const ObjectParts& parts) {
        parts.label->Symbology = symbology;
    });
    // After the step the selection handles are drawn again and the keys go back to the canvas
    // instead of staying in the combo box.
    selection_.showHandlesAgain();
    keyboardSink_.setFocus();
}
