// The Form Editor's tool bar: eight picture buttons that run the creation commands on release,
// with the yellow tool tip `Yellowbox` that the show timer `Timer1` brings up while the pointer
// moves over the buttons and the hide timer `Timer2` takes away when it stops.
#pragma once

#include "document/Design.h"

#include <QObject>
#include <QTimer>
#include <array>

class QLabel;
class QWidget;
class ToolButton;

class ToolBar : public QObject {
    Q_OBJECT
public:
    // The buttons and the tool tip are children of `editor`.
    explicit ToolBar(QWidget* editor);

    // Puts the first button at `left` (pixels) and the others after it, each `size` big; the tool
    // tip lies `tipTop` pixels below the editor's top.
    void place(int left, int top, const QSize& size, int tipTop, const QSize& tipSize);
    // The pointer moved over the editor's free area.
    void pointerLeft();

    QLabel* Yellowbox;
    QTimer Timer1;
    QTimer Timer2;

signals:
    void toolChosen(ObjectKind kind);

private:
    void pointerOver(const ToolButton* button);
    void showTip();
    void hideTip();

    std::array<ToolButton*, 8> buttons_{};
};
