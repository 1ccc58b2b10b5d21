// An undo step of the design document: the state that a change started from and the state it
// left, each put back by the document's own function, so undo and redo restore it exactly.
// Whether the step counts as an edit for the unsaved-changes flag goes with it.
#pragma once

#include "document/StepGesture.h"

#include <QUndoCommand>
#include <functional>
#include <utility>

class DesignCommand : public QUndoCommand {
public:
    DesignCommand(const QString& text, bool marksChanges, StepGesture gesture = {})
        : QUndoCommand(text), marksChanges_(marksChanges), gesture_(std::move(gesture)) {}

    bool marksChanges() const { return marksChanges_; }
    const StepGesture& gesture() const { return gesture_; }
    // The stack offers a step for merging only to one of the same id: the gesture's kind.
    int id() const override {
        return gesture_.kind == StepGesture::Kind::None ? -1 : int(gesture_.kind);
    }

protected:
    // The next step continues this one's gesture: same kind, object and typing session.
    bool continuesGesture(const QUndoCommand* other) const {
        const auto* next = dynamic_cast<const DesignCommand*>(other);
        return next && gesture_.kind != StepGesture::Kind::None && next->gesture_ == gesture_;
    }

private:
    bool marksChanges_;
    StepGesture gesture_;
};

template <typename State> class StateCommand : public DesignCommand {
public:
    using Apply = std::function<void(const State&)>;

    StateCommand(const QString& text, bool marksChanges, State before, State after, Apply apply,
                 StepGesture gesture = {})
        : DesignCommand(text, marksChanges, gesture), before_(std::move(before)),
          after_(std::move(after)), apply_(std::move(apply)) {}

    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }
    // A step of the same gesture ends the pair where it ends; any other stays a step of its own.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const StateCommand*>(other);
        if (!next || !continuesGesture(other))
            return false;
        after_ = next->after_;
        return true;
    }

private:
    State before_;
    State after_;
    Apply apply_;
};
