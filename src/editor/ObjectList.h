// The Form Editor's list of the design's objects, topmost first, each by its kind and a short
// text ("Text: Acme Corp"), so that an object hidden under others can be found and selected.
// A click on an entry selects its object as a click on the canvas does; selecting on the canvas
// marks the object's entry.
#pragma once

#include "document/ElementRef.h"

#include <QFrame>
#include <vector>

class Design;
class DesignDocument;
class EditorSelection;
class PropertyPanels;
class QListWidget;
class QListWidgetItem;

class ObjectList : public QFrame {
    Q_OBJECT
public:
    ObjectList(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
               QWidget* parent);

    // The entries from the design as it is now, the selected objects marked.
    void load();

    // "Text: Acme Corp", "Square", "Image: logo.png": the entry of an object.
    static QString entryText(const Design& design, ElementRef object);

private:
    void select(QListWidgetItem* item);

    DesignDocument& document_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    QListWidget* list_;
    std::vector<ElementRef> shown_;
};
