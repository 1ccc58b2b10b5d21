// Lets menu shortcuts act whatever has the focus: where an edit widget would take a key that a
// menu command of its window owns (Ctrl+C, Ctrl+V ...), the menu command wins, except Select All,
// Undo and Redo (Ctrl+A, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y), which a text entry keeps for its text;
// and Alt with a menu title's letter opens that menu even where a panel button shares the letter.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <optional>

class MenuShortcutPriority : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QKeyCombination> swallowedPress_;
};
