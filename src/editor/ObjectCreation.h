// The eight creation commands of the Objects menu and the tool bar: each makes one object of its
// kind with its defaults at its spot near the label's top left corner, or with its top left
// corner where the empty canvas was last clicked while nothing has been selected since (moved
// down and right by placement steps while another object of the kind lies there), selects it,
// shows its panel and leaves it ready to drag or to type into. One undoable step each.
#pragma once

#include "document/Design.h"

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

class Canvas;
class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
struct AppState;

class ObjectCreation : public QObject {
    Q_OBJECT
public:
    ObjectCreation(DesignDocument& document, AppState& state, Prompts& prompts,
                   EditorSelection& selection, PropertyPanels& panels, QObject* parent);

    void create(ObjectKind kind);
    // The next new object's top left corner, in label twips (a point beside the label is not
    // taken).
    void placeNextAt(const QPointF& twips);

private:
    void showSelection(ObjectKind kind);
    // The top left corners of the design's objects of the kind.
    std::vector<QPointF> placesOf(ObjectKind kind) const;

    DesignDocument& document_;
    AppState& state_;
    Prompts& prompts_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    std::optional<QPointF> nextSpot_;
};
