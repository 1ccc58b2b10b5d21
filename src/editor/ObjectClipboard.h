// Cut, Copy, Paste and Duplicate of the selected objects: the objects go to the system clipboard
// as a form file of their own (and the plain text of their texts), so they travel within a
// design, between designs and between running designers. Pasted and duplicated objects land one
// grid step down and right of where they were (a further step for each paste of the same
// objects) and become the selection. Each command is one undoable step.
#pragma once

#include "document/Design.h"

#include <QObject>

class DesignDocument;
class EditorSelection;
class PropertyPanels;
struct AppState;

class ObjectClipboard : public QObject {
    Q_OBJECT
public:
    ObjectClipboard(DesignDocument& document, AppState& state, EditorSelection& selection,
                    PropertyPanels& panels, QObject* parent);

    bool canCopy() const;
    bool canPaste() const;

    void cut();
    void copy();
    void paste();
    void duplicate();

private:
    // Adds copies of the objects moved by `steps` grid steps and selects them.
    void place(const Design& objects, int steps);

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    // Pastes of the clipboard's objects since they were put there.
    int pastes_ = 0;
};
