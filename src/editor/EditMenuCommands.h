// The Edit menu's commands on the panels' text entries (their own undo, cut, copy, paste) and
// the character picker that "&ASCII Char" calls from the menu and from both text panels.
#pragma once

#include <QObject>

class CharacterPicker;
class PropertyPanels;
class QAction;
class QWidget;

class EditMenuCommands : public QObject {
    Q_OBJECT
public:
    EditMenuCommands(PropertyPanels& panels, CharacterPicker& picker);

    // Enables the commands for the focused control, as opening the menu does.
    void refresh();

private:
    void insertCharacter(QChar character);

    PropertyPanels& panels_;
    CharacterPicker& picker_;
    QAction* undo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* ansi_;
};
