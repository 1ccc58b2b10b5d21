// The merge and numbering placeholders that the Text, Rotated Text and Graphics Panels write:
// each merge button opens its field list and, pressed again as "OK Im&port", writes the import
// marker with the chosen field references; the numbering buttons ask for a starting value.
// Texts go through the panel's own entry, so the caption rules of that panel apply.
#pragma once

#include <QObject>
#include <functional>

class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QListWidget;
class QPushButton;
class QWidget;
class RotatedPanelCommands;
class TextPanelCommands;
struct AppState;

class PlaceholderCommands : public QObject {
    Q_OBJECT
public:
    PlaceholderCommands(DesignDocument& document, AppState& state, EditorSelection& selection,
                        PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink,
                        TextPanelCommands& textPanel, RotatedPanelCommands& rotatedPanel);

    static QString numberingPrompt();

private:
    using EntryWriter = std::function<void(const QString&)>;
    struct TextImport {
        QPushButton* button;
        QListWidget* list;
        EntryWriter write;
        // The Text Panel's line break; bar codes and POSTNET codes take one field only.
        bool textPanel;
    };

    void connectTextImport(const TextImport& import);
    void pressTextImport(const TextImport& import);
    // The blank entry cancels the placeholder.
    void chooseFieldEntry(const TextImport& import);
    void pressImageImport();
    void pressNumbering(const EntryWriter& write);
    bool codeSelected() const;
    void closeList(QPushButton* button, QListWidget* list);

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
};
