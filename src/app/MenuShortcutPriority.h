// Lets menu shortcuts act whatever has the focus: where an edit widget would take a key that a
// menu command of its window owns (Ctrl+A, Ctrl+C ...), the menu command wins; and Alt with a
// menu title's letter opens that menu even where a panel button shares the letter.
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
