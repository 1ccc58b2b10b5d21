// The Edit menu's commands: on the panels' text entries their own undo, cut, copy and paste;
// elsewhere Cut, Copy, Paste and Duplicate of the selected objects; and the character picker
// that "&ASCII Char" calls from the menu and from both text panels.
#pragma once

#include <QObject>

class CharacterPicker;
class EditorSelection;
class ObjectClipboard;
class PropertyPanels;
class QAction;
class QWidget;

class EditMenuCommands : public QObject {
    Q_OBJECT
public:
    EditMenuCommands(PropertyPanels& panels, CharacterPicker& picker, ObjectClipboard& objects,
                     EditorSelection& selection);

    // Enables the commands for the focused control, as opening the menu does.
    void refresh();

private:
    void insertCharacter(QChar character);
    // The command acts on the focused text entry, or else on the objects.
    template <typename OnLine, typename OnPlain>
    void actOnEntryOrObjects(QAction* action, OnLine onLine, OnPlain onPlain,
                             void (ObjectClipboard::*onObjects)());

    PropertyPanels& panels_;
    CharacterPicker& picker_;
    ObjectClipboard& objects_;
    QAction* undo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* duplicate_;
    QAction* ansi_;
};
