// The design being edited, with one way in: every change is an operation that makes one step on
// the document's undo stack and signals what it changed. The document owns the design (objects,
// counters, sheet format), the name of its form file and the unsaved-changes flag; windows read
// design() and call the operations, and nothing else writes the design.
//
// Signals: changed(element) after an object operation and its undo and redo, with the object's
// canvas element (which no longer exists after a removal); reset() when the whole design was
// replaced (load and clear); sheetFormatChanged() when the sheet format
// was set; modifiedChanged() when ChangesPending turns; opened() when a form file (or a
// recovered copy) was read, saved() when one was written and cleared() after New/Clear, each
// with fileName() already set.
//
// The history keeps the last 200 steps. An operation that leaves its object exactly as it was
// makes no step.
//
// ChangesPending: an object operation sets it, and so do undoing and redoing one; markChanged()
// sets it too (ShowHandles marks the design changed even when nothing moved). A sheet format
// changes no object and leaves it as it is. A save, load(), clear() and markUnchanged() clear
// it; undoing back to that point clears it again unless markChanged() came since.
#pragma once

#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/StepGesture.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ObjectSnapshot;

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const Design& design() const { return design_; }
    const SheetFormat& sheetFormat() const { return design_.SheetFormat; }
    // DesignFileName: the form file the design was last read from or written to; empty for a
    // new design.
    const QString& fileName() const { return fileName_; }
    // ChangesPending: the design may hold changes that are not saved.
    bool changesPending() const { return changesPending_; }
    QUndoStack& undoStack() { return undoStack_; }

    // Object operations. An element that does not exist changes nothing and makes no step.
    // A new object of the kind with the values that make it; none when its space is full.
    std::optional<ElementRef> create(ObjectKind kind);
    // The same, with the settings of a creation command made before the step is taken.
    // `setUp` returning false takes the object away again: no step, and its index stays used.
    std::optional<ElementRef> create(ObjectKind kind,
                                     const std::function<bool(const ObjectParts&)>& setUp);
    // Puts the object's top left corner at the point, as a drop does: a line's ends follow by
    // the distance from its carrier's old place rounded to whole twips; a square's or circle's
    // shape takes the carrier's box.
    void move(ElementRef element, const QPointF& topLeft);
    // A drop: the move, then the object in front, a square's or circle's figure under its
    // carrier label.
    void drop(ElementRef element, const QPointF& topLeft);
    // Gives the object's box (its carrier label's for a line) the rectangle; a square's or
    // circle's shape takes it too.
    void setBox(ElementRef element, const QRectF& box);
    // Any change of the object's parts, one step named `name` ("Font", "Text", "Line Style").
    void setProperties(ElementRef element, const QString& name,
                       const std::function<void(const ObjectParts&)>& edit);
    // Typing into an object's text: steps of the same typing session (a number the editor
    // starts anew when the focus leaves the entry) on the same object make one step.
    void typeText(ElementRef element, int session,
                  const std::function<void(const ObjectParts&)>& edit);
    void setLocked(ElementRef element, bool locked);
    // A change of look that the editor does not count as an unsaved change (styles, alignment,
    // colours, line and border styles): one step that leaves ChangesPending as it is.
    void setStyle(ElementRef element, const QString& name,
                  const std::function<void(const ObjectParts&)>& edit);
    // A keyboard move: consecutive nudges of one object make one step.
    void nudge(ElementRef element, const std::function<void(const ObjectParts&)>& edit);
    void remove(ElementRef element);
    // Brings this element (not the rest of its object) to the front of the stacking order.
    void bringToFront(ElementRef element);
    // Puts each object's top left corner at its point, as move() does, all in one step named
    // `name`; objects already there are left alone.
    void moveObjects(const std::vector<std::pair<ElementRef, QPointF>>& places,
                     const QString& name);
    // Gives the design the stacking order `objects` (every object once, bottom first, as
    // Design::objectOrder() lists them), one step named `name`; only the objects from the first
    // one out of place upwards take new places.
    void restack(const std::vector<ElementRef>& objects, const QString& name);

    // Operations on several objects at once, one step for all of them. An element that does not
    // exist is passed over; the parts of one object count once.
    // A drop of a group: each object's top left corner moves by `offset` (whole twips), as its
    // own drop would move it, and the group comes to the front in its own stacking order.
    void dropAll(const std::vector<ElementRef>& elements, const QPointF& offset);
    // A keyboard move of a group: consecutive nudges of the same group make one step.
    void nudgeAll(const std::vector<ElementRef>& elements,
                  const std::function<void(const ObjectParts&)>& edit);
    // The same change of parts on every object, one step named `name`.
    void setPropertiesAll(const std::vector<ElementRef>& elements, const QString& name,
                          const std::function<void(const ObjectParts&)>& edit);
    void removeAll(const std::vector<ElementRef>& elements);
    // Adds a copy of every object of `objects` (in its stacking order, above everything) at the
    // next free indexes, moved by `offset`; returns the new objects' canvas elements. Objects
    // whose index space is full are left out.
    std::vector<ElementRef> insertCopies(const Design& objects, const QPointF& offset);

    // Finishes a design just read before it takes the place of the current one (finds where its
    // pictures are); no step, no unsaved change.
    using ReadFinisher = std::function<void(Design& design, const QString& formFile)>;

    // Whole-design operations. Reading a form file replaces the objects and the head fields of
    // the sheet format; the file name becomes `path`, or empty for a rejected file.
    FormFileReader::Result load(const QString& path,
                                FormFileReader::Reading reading = FormFileReader::Reading::Opening,
                                const ReadFinisher& finish = {});
    // A design recovered from the copy at `path`: it takes the name of the form file it was
    // edited from (empty for one never saved) and counts as unsaved, as it was when the copy was
    // written.
    FormFileReader::Result loadRecovered(const QString& path, const QString& originalName,
                                         const ReadFinisher& finish = {});
    // New/Clear: no objects, counters 0, no file name; the sheet format stays. Both start a
    // new history: nothing before them can be undone.
    void clear();
    void setSheetFormat(const SheetFormat& format);
    // The import file the designer shows fields and records of: one step, an unsaved change.
    void setDataFile(const QString& path);

    // Writes the form file; on success it is the design's file and nothing is pending.
    bool save(const QString& path, QString* error = nullptr);
    // ChangesPending = 1 by the rules of the editor (ShowHandles and the like).
    void markChanged();
    // ChangesPending = 0: the user agreed to discard, or is leaving.
    void markUnchanged();
    // The sheet format the designer starts with (default template or fallback): not a step.
    void adoptSheetFormat(const SheetFormat& format);
    // What a print run leaves in the sheet format: the crop marks of its check box and at least
    // one row and column. Neither an edit of the user's nor shown by any view while it changes,
    // so it makes no step, leaves ChangesPending and sends no signal.
    void applyPrintRunSettings(bool cropMarks);

signals:
    void changed(ElementRef element);
    void reset();
    void sheetFormatChanged();
    void dataFileChanged();
    void modifiedChanged(bool changesPending);
    void opened();
    void saved();
    void cleared();

private:
    struct WholeDesign {
        Design design;
        QString fileName;
    };

    FormFileReader::Result readForm(const QString& path, FormFileReader::Reading reading,
                                    const ReadFinisher& finish);
    void placeObject(ElementRef element, const QPointF& topLeft);
    // Makes the change on the design and pushes it as a step that can restore either side.
    void editObject(ElementRef element, const QString& name, const std::function<void()>& change,
                    StepGesture gesture = {}, bool marksChanges = true);
    void pushObjectStep(const QString& name, ObjectSnapshot before, ObjectSnapshot after,
                        StepGesture gesture = {}, bool marksChanges = true);
    // editObject for several objects: one step that restores all of them.
    void editObjects(const std::vector<ElementRef>& carriers, const QString& name,
                     const std::function<void()>& change, StepGesture gesture = {});
    void pushGroupStep(const QString& name, std::vector<ObjectSnapshot> before,
                       std::vector<ObjectSnapshot> after, StepGesture gesture = {});
    // The carriers of the existing objects among the elements, each once, in the given order.
    std::vector<ElementRef> existingCarriers(const std::vector<ElementRef>& elements) const;
    void restoreObject(const ObjectSnapshot& snapshot);
    void restoreWholeDesign(const WholeDesign& whole, bool replacesFormat);
    void restoreSheetFormat(const SheetFormat& format);
    void restoreDataFile(const QString& path);
    bool editedSinceClean() const;
    void updateChangesPending();

    Design design_;
    QString fileName_;
    QUndoStack undoStack_;
    bool markedChanged_ = false;
    bool changesPending_ = false;
};
