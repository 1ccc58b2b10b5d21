// The placeholder buttons of the panels.
#include "editor/PlaceholderCommands.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedPanelCommands.h"
#include "editor/TextPanelCommands.h"
#include "merge/PlaceholderText.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The same letter as the panels' "Im&port ", in each of the button's states.
const QString okCaption = QStringLiteral("OK Im&port");
const QString closedCaption = QStringLiteral("Im&port");

QList<int> chosenFields(const QListWidget& list) {
    QList<int> fields;
    for (int row = 1; row < list.count(); ++row)
        if (list.item(row)->isSelected())
            fields << row;
    return fields;
}

} // namespace

PlaceholderCommands::PlaceholderCommands(DesignDocument& document, AppState& state,
                                         EditorSelection& selection, PropertyPanels& panels,
                                         Prompts& prompts, QWidget& keyboardSink,
                                         TextPanelCommands& textPanel,
                                         RotatedPanelCommands& rotatedPanel)
    : QObject(&panels), document_(document), state_(state), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    const EntryWriter writeText = [&textPanel](const QString& text) { textPanel.writeEntry(text); };
    const EntryWriter writeRotated = [&rotatedPanel](const QString& text) {
        rotatedPanel.writeEntry(text);
    };
    connectTextImport({panels.Importbutton, panels.Importlist, writeText, true});
    connectTextImport({panels.Importbutton3, panels.Importlist3, writeRotated, false});
    connect(panels.Importbutton2, &QPushButton::clicked, this,
            &PlaceholderCommands::pressImageImport);
    connect(panels.Numberingbutton, &QPushButton::clicked, this,
            [this, writeText] { pressNumbering(writeText); });
    connect(panels.Numberingbutton2, &QPushButton::clicked, this,
            [this, writeRotated] { pressNumbering(writeRotated); });
}

QString PlaceholderCommands::numberingPrompt() {
    return QStringLiteral("Enter the starting number.  The incrementing serial number may be a "
                          "prefix, a suffix or it may be embedded.  Leading zeros are retained as "
                          "digit placeholders.\r\nExamples: 123, AA123, 123XX, AA123XX, AA0001XX.");
}

void PlaceholderCommands::connectTextImport(const TextImport& import) {
    connect(import.button, &QPushButton::clicked, this,
            [this, import] { pressTextImport(import); });
    connect(import.list, &QListWidget::itemSelectionChanged, this,
            [this, import] { chooseFieldEntry(import); });
}

bool PlaceholderCommands::codeSelected() const {
    const std::optional<ElementRef> label = selection_.selectedLabel();
    if (!label)
        return false;
    const ObjectKind kind = document_.design().kindOf(*label);
    return kind == ObjectKind::Barcode || kind == ObjectKind::Postnet;
}

void PlaceholderCommands::pressTextImport(const TextImport& import) {
    if (import.button->text() != okCaption) {
        import.list->clearSelection();
        import.list->show();
        import.button->setText(okCaption);
        return;
    }
    const QList<int> fields = chosenFields(*import.list);
    if (import.textPanel && fields.size() > 1 && codeSelected()) {
        prompts_.message(QStringLiteral("Select only one field."), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        return;
    }
    // The multi-line entry writes its line breaks as CR LF itself.
    import.write(PlaceholderText::mergeText(fields, import.textPanel ? QStringLiteral("\n")
                                                                     : QStringLiteral("\r\n")));
    closeList(import.button, import.list);
    selection_.showHandlesAgain();
    keyboardSink_.setFocus();
}

void PlaceholderCommands::chooseFieldEntry(const TextImport& import) {
    // Only a choice in the open list counts: the editor presets the list while it is hidden.
    if (import.list->isHidden() || !import.list->item(0)->isSelected())
        return;
    import.list->clearSelection();
    closeList(import.button, import.list);
    import.write(QStringLiteral("Text Placeholder"));
}

void PlaceholderCommands::pressImageImport() {
    QListWidget* list = panels_.Importlist2;
    QPushButton* button = panels_.Importbutton2;
    if (button->text() != okCaption) {
        list->show(); // the choice stays from before
        button->setText(okCaption);
        return;
    }
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    // No choice names field 0, which no record has: the label prints no picture.
    const QString name = PlaceholderText::imageName(chosen.isEmpty() ? 0 : list->row(chosen[0]));
    panels_.Picturefile->setText(name);
    closeList(button, list);
    if (const std::optional<ElementRef> image = selection_.selectedIn(Collection::Graphicsbox))
        document_.setProperties(*image, tr("Import"), [&](const ObjectParts& parts) {
            parts.image->Picture = name;
            parts.image->Tag = name;
            parts.image->Turns = 0;
        });
}

void PlaceholderCommands::pressNumbering(const EntryWriter& write) {
    const std::optional<QString> start =
        prompts_.input(numberingPrompt(), QStringLiteral("Automatic Numbering"));
    if (start && !start->trimmed().isEmpty())
        write(PlaceholderText::numberingText(*start));
    keyboardSink_.setFocus();
}

void PlaceholderCommands::closeList(QPushButton* button, QListWidget* list) {
    button->setText(closedCaption);
    list->hide();
}
