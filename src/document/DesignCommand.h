// An undo step of the design document: the state that a change started from and the state it
// left, each put back by the document's own function, so undo and redo restore it exactly.
// Whether the step counts as an edit for the unsaved-changes flag goes with it.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <utility>

class DesignCommand : public QUndoCommand {
public:
    // Steps with the same merge id (-1: none) that follow one another become one step.
    DesignCommand(const QString& text, bool marksChanges, int mergeId = -1)
        : QUndoCommand(text), marksChanges_(marksChanges), mergeId_(mergeId) {}

    bool marksChanges() const { return marksChanges_; }
    int id() const override { return mergeId_; }

private:
    bool marksChanges_;
    int mergeId_;
};

template <typename State> class StateCommand : public DesignCommand {
public:
    using Apply = std::function<void(const State&)>;

    StateCommand(const QString& text, bool marksChanges, State before, State after, Apply apply,
                 int mergeId = -1)
        : DesignCommand(text, marksChanges, mergeId), before_(std::move(before)),
          after_(std::move(after)), apply_(std::move(apply)) {}

    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }
    // The stack asks only for a step of the same merge id: the pair ends where the later ends.
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const StateCommand*>(other)->after_;
        return true;
    }

private:
    State before_;
    State after_;
    Apply apply_;
};
