// Choosing the symbology of a bar code.
#include "editor/SymbologyCommands.h"

#include "base/AppState.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"

#include <QComboBox>

SymbologyCommands::SymbologyCommands(DesignDocument& document, AppState& state,
                                     EditorSelection& selection, PropertyPanels& panels,
                                     QWidget& keyboardSink)
    : QObject(&panels), document_(document), state_(state), selection_(selection),
      keyboardSink_(keyboardSink) {
    // Only the user's choice: filling the panel from an object sets the entry without a step.
    connect(panels.Symbologylist, &QComboBox::activated, this, &SymbologyCommands::choose);
}

void SymbologyCommands::choose(int entry) {
    const std::optional<ElementRef> element = selection_.selectedLabel();
    if (state_.PanelUpdating == 1 || !element || entry < 0 ||
        entry >= int(BarcodeSymbologies::all.size()) ||
        document_.design().kindOf(*element) != ObjectKind::Barcode)
        return;
    const BarcodeSymbology symbology = BarcodeSymbologies::all[entry];
    document_.setProperties(*element, tr("Bar Code Kind"), [symbology](const ObjectParts& parts) {
        parts.label->Symbology = symbology;
    });
    selection_.showHandlesAgain();
    keyboardSink_.setFocus();
}
