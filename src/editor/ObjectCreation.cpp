// Creating objects.
#include "editor/ObjectCreation.h"

#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "document/LabelAutoSize.h"
#include "editor/EditorSelection.h"
#include "editor/ImageLoad.h"
#include "editor/PlacementRules.h"
#include "editor/PropertyPanels.h"
#include "render/RotatedTextControl.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

// The caption of every new text and rotated text object.
const QString placeholder = QStringLiteral("Text Placeholder");

// Resets the label's font to Arial 12 with no bold, underline or italic.
void setFont(LabelPart& label) {
    label.FontName = QStringLiteral("Arial");
    label.FontSize = 12;
    label.FontBold = false;
    label.FontUnderline = false;
    label.FontItalic = false;
}

// Lines, squares and circles catch the mouse with an invisible label of their own.
void makeCarrier(LabelPart& label, const QRectF& box) {
    label.AutoSize = false;
    label.BorderStyle = 0;
    label.BackStyle = 0;
    label.Left = static_cast<float>(box.left());
    label.Top = static_cast<float>(box.top());
    label.Width = static_cast<float>(box.width());
    label.Height = static_cast<float>(box.height());
}

// Each code starts at (300, 100) and 2880 wide; only the height differs: 240 for a PostNet code,
// 480 for a bar code.
void setUpCode(LabelPart& label, float height) {
    label.Left = 300;
    label.Top = 100;
    label.Width = 2880;
    label.Height = height;
    label.AutoSize = false;
}

// Gives the new object's parts their defaults by kind; an image gets its defaults in create()
// instead. Every kind returns true.
bool setUp(ObjectKind kind, const ObjectParts& parts) {
    switch (kind) {
    case ObjectKind::Text: {
        LabelPart& label = *parts.label;
        setFont(label);
        label.Top = 100;
        label.Left = 300;
        label.Alignment = 0;
        label.BackStyle = 0;
        label.AutoSize = true;
        label.Caption = placeholder;
        // With AutoSize set, fit() sizes the label's box to the placeholder text in the font set
        // above.
        LabelAutoSize::fit(label);
        return true;
    }
    case ObjectKind::RotatedText: {
        RotatedPart& rotated = *parts.rotated;
        rotated.FontName = QStringLiteral("Arial");
        rotated.FontSize = 12;
        rotated.FontBold = false;
        rotated.FontUnderline = false;
        rotated.FontItalic = false;
        rotated.Left = 300;
        rotated.Top = 100;
        rotated.Angle = 270;
        rotated.BackStyle = 0;
        rotated.Caption = placeholder;
        // Turned downwards: as wide as one line is high, as high as the text is wide.
        const QSizeF text = RotatedTextControl::textSize(rotated);
        rotated.Width = static_cast<float>(text.height());
        rotated.Height = static_cast<float>(text.width());
        return true;
    }
    // The carrier box (200, 100, 1080, 200) runs from x 200 to 1280, which is the line's length,
    // and from y 100 to 300, centred on the line at y 200.
    case ObjectKind::Line:
        makeCarrier(*parts.label, QRectF(200, 100, 1080, 200));
        *parts.line = LinePart{};
        parts.line->X1 = 200;
        parts.line->Y1 = 200;
        parts.line->X2 = 1280;
        parts.line->Y2 = 200;
        parts.line->BorderWidth = 1;
        parts.line->BorderStyle = 1;
        return true;
    case ObjectKind::Square:
    case ObjectKind::Circle:
        // The carrier and the shape share the same 720 by 720 box at (300, 100), so the invisible
        // label covers exactly the drawn shape.
        makeCarrier(*parts.label, QRectF(300, 100, 720, 720));
        parts.shape->Left = 300;
        parts.shape->Top = 100;
        parts.shape->Width = 720;
        parts.shape->Height = 720;
        parts.shape->Shape = kind == ObjectKind::Square ? ShapePart::rectangle : ShapePart::oval;
        parts.shape->BorderWidth = 1;
        parts.shape->BorderStyle = 1;
        parts.shape->FillStyle = 1;
        return true;
    case ObjectKind::Postnet:
        setUpCode(*parts.label, 240);
        return true;
    case ObjectKind::Barcode:
        setUpCode(*parts.label, 480);
        return true;
    case ObjectKind::Image:
        break;
    }
    return true;
}

// Moves a new object's every part by the offset.
void shiftNew(const ObjectParts& parts, const QPointF& by) {
    const auto dx = static_cast<float>(by.x());
    const auto dy = static_cast<float>(by.y());
    if (parts.image) {
        parts.image->Left += dx;
        parts.image->Top += dy;
    }
    if (parts.rotated) {
        parts.rotated->Left += dx;
        parts.rotated->Top += dy;
    }
    if (parts.label) {
        parts.label->Left += dx;
        parts.label->Top += dy;
    }
    if (parts.shape) {
        parts.shape->Left += dx;
        parts.shape->Top += dy;
    }
    if (parts.line) {
        parts.line->X1 += dx;
        parts.line->Y1 += dy;
        parts.line->X2 += dx;
        parts.line->Y2 += dy;
    }
}

// An image or rotated text places by its own corner; every other kind places by its label, which
// for a line is the carrier's corner (200, 100), not the line's ends.
QPointF topLeftOf(const ObjectParts& parts) {
    if (parts.image)
        return {parts.image->Left, parts.image->Top};
    if (parts.rotated)
        return {parts.rotated->Left, parts.rotated->Top};
    return {parts.label->Left, parts.label->Top};
}

} // namespace

ObjectCreation::ObjectCreation(DesignDocument& document, AppState& state, Prompts& prompts,
                               EditorSelection& selection, PropertyPanels& panels, QObject* parent)
    : QObject(parent), document_(document), state_(state), prompts_(prompts), selection_(selection),
      panels_(panels) {
    // A click that selects something is the last click, and it was not on the empty canvas.
    connect(&selection, &EditorSelection::selectionChanged, this, [this] {
        if (selection_.selectedObject())
            nextSpot_.reset();
    });
    // After a reset, a remembered click belongs to the design that is gone.
    connect(&document, &DesignDocument::reset, this, [this] { nextSpot_.reset(); });
}

// The point is rounded to whole twips; any point outside the rectangle from (0, 0) to the label's
// size clears the spot instead of keeping an older one.
void ObjectCreation::placeNextAt(const QPointF& twips) {
    // A click beside the label leaves new objects at their usual spot.
    const SheetFormat& format = document_.sheetFormat();
    const QRectF label(0, 0, format.LabelWidth, format.LabelHeight);
    nextSpot_ = label.contains(twips)
                    ? std::optional(QPointF(std::round(twips.x()), std::round(twips.y())))
                    : std::nullopt;
}

// Entries in the Shapebox and Linebox collections are skipped; every other entry of the kind gives
// the top-left corner of its box.
std::vector<QPointF> ObjectCreation::placesOf(ObjectKind kind) const {
    const Design& design = document_.design();
    std::vector<QPointF> places;
    for (const ElementRef element : design.stackingOrder())
        if (element.collection != Collection::Shapebox &&
            element.collection != Collection::Linebox && design.kindOf(element) == kind)
            places.push_back(design.box(element).topLeft());
    return places;
}

void ObjectCreation::create(ObjectKind kind) {
    // The busy pointer is made only after the image file is chosen, so it never shows over the
    // file chooser, and it lasts until create() returns.
    std::unique_ptr<BusyPointer> busy;
    // A new object never lies exactly on another of its kind: it moves down and right to the
    // first free spot.
    const std::vector<QPointF> taken = placesOf(kind);
    // The clicked spot is taken and cleared at once, so only this one object uses it, even if
    // creating fails.
    const std::optional<QPointF> clicked = std::exchange(nextSpot_, std::nullopt);
    // The target is the clicked spot or else the default corner; freeSpot moves it clear of the
    // taken corners, and every part shifts by the difference: if freeSpot gave (420, 220) for a
    // default corner (300, 100), every part would move by (120, 120).
    const auto placeFree = [&](const ObjectParts& parts) {
        const QPointF corner = topLeftOf(parts);
        const QPointF spot = clicked.value_or(corner);
        shiftNew(parts, PlacementRules::freeSpot(spot, taken,
                                                 PlacementRules::placementStep(state_.GridSize)) -
                            corner);
    };
    const std::optional<ElementRef> element = document_.create(kind, [&](const ObjectParts& parts) {
        // setUp runs first because placeFree reads the corner that setUp has just set.
        if (kind != ObjectKind::Image) {
            const bool made = setUp(kind, parts);
            placeFree(parts);
            return made;
        }
        // The image is placed before the file chooser opens; the chooser's result decides whether
        // the object is kept.
        parts.image->Left = 100;
        parts.image->Top = 100;
        parts.image->Width = 720;
        parts.image->Height = 720;
        placeFree(parts);
        const bool loaded = ImageLoad::chooseAndLoad(prompts_, state_.AppPath, *parts.image);
        busy = std::make_unique<BusyPointer>();
        return loaded;
    });
    // The counter is a qint16, so the message shows only when it has reached 32767; any other
    // failure, such as a cancelled image choice, returns silently.
    if (!element) {
        // A cancelled image choice leaves its index unused; a full index space says so.
        if (document_.design().counterOf(kind) == std::numeric_limits<qint16>::max())
            prompts_.message(QStringLiteral("This design holds as many objects of this kind "
                                            "as it can number (32767).  No more can be "
                                            "added until it is cleared."),
                             state_.AppTitle, Prompts::Icon::Exclamation);
        return;
    }
    selection_.hideHandles();
    selection_.hideEndMarks();
    selection_.select(*element);
    // Every kind but rotated text takes on the aspect ratio of its new box.
    if (kind != ObjectKind::RotatedText)
        selection_.takeAspectRatio();
    panels_.showNewObject(document_.design(), *element);
    showSelection(kind);
}

void ObjectCreation::showSelection(ObjectKind kind) {
    // A line shows end marks rather than handles, and only a line's creation marks the document
    // changed here.
    if (kind == ObjectKind::Line) {
        selection_.placeEndMarks();
        selection_.showEndMarks();
        document_.markChanged();
        return;
    }
    selection_.showHandlesAgain();
}
