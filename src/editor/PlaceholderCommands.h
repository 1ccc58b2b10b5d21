// The merge and numbering placeholders that the Text, Rotated Text and Graphics Panels write:
// each merge button opens its field list and, pressed again as "OK Im&port", writes the import
// marker with the chosen field references; the numbering buttons ask for a starting value.
// Texts go through the panel's own entry, so the caption rules of that panel apply.
#pragma once

#include <QList>
#include <QObject>

class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QWidget;
class TextEntryCommands;
class TextEntryPanel;
struct AppState;

class PlaceholderCommands : public QObject {
    Q_OBJECT
public:
    PlaceholderCommands(DesignDocument& document, AppState& state, EditorSelection& selection,
                        PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink,
                        TextEntryCommands& textCommands, TextEntryCommands& rotatedCommands);

    static QString numberingPrompt();

private:
    // `textPanel`: the Text Panel's line break; bar codes and POSTNET codes take one field only.
    void connectTextPanel(TextEntryPanel& panel, TextEntryCommands& commands, bool textPanel);
    void importFields(TextEntryPanel& panel, TextEntryCommands& commands, bool textPanel,
                      const QList<int>& fields);
    void importImage(const QList<int>& fields);
    void number(TextEntryCommands& commands);
    bool codeSelected() const;

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
};
