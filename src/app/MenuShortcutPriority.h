// Lets menu shortcuts act whatever has the focus: where an edit widget would take a key that a
// menu command of its window owns (Ctrl+A, Ctrl+C ...), the menu command wins.
#pragma once

#include <QObject>

class MenuShortcutPriority : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
