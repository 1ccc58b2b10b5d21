// What the user does to the selected objects without dragging them: the arrow keys and Delete (on
// the key's release, once however long it is held, whatever control has the focus except the
// panels' text entries, and the arrows not where a list or entry uses them), Remove
// Object with its question by kind, Locked, the Snap-to-Grid buttons, and Undo and Redo, which
// bring the selection back to the object they touched.
#pragma once

#include "document/ElementRef.h"

#include <QObject>
#include <QSet>
#include <optional>
#include <vector>

class Canvas;
class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QAction;
class QKeyEvent;
class QWidget;
struct AppState;

class SelectedObjectCommands : public QObject {
    Q_OBJECT
public:
    struct Context {
        QWidget& editor;
        DesignDocument& document;
        AppState& state;
        Prompts& prompts;
        EditorSelection& selection;
        PropertyPanels& panels;
        QAction& lockedCommand;
        QWidget& keyboardSink;
    };

    explicit SelectedObjectCommands(const Context& context);

    // Removes the selected object, or every selected object after one question.
    void removeObject();
    // Every object of the design, the topmost the current one.
    void selectAllObjects();
    // The Locked command was triggered and shows `checked` now.
    void setLocked(bool checked);
    void snapToGrid();
    void undo();
    void redo();
    // Off while the design must not change: the keys then act on nothing.
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isArrow(int key);
    static bool usesArrowKeys(const QWidget* widget);
    void keyReleased(const QKeyEvent& key);
    void nudge(int key, int step);
    void showSelectionAgain(bool lineChanged);
    QString removalQuestion(ElementRef element) const;
    void removeObjects();
    // Undo or redo, then the selection on the object the step touched.
    void travel(bool back);

    Context c_;
    // The objects the last undo or redo changed.
    std::vector<ElementRef> touched_;
    bool travelling_ = false;
    bool keysEnabled_ = true;
    // The arrow keys pressed afresh and not yet released: only their release moves.
    QSet<int> pressedArrows_;
    struct KeyRelease {
        int key = 0;
        quint64 timestamp = 0;
    } lastRelease_;
};
