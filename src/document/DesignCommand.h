// An undo step of the design document: the state that a change started from and the state it
// left, each put back by the document's own function, so undo and redo restore it exactly.
// Whether the step counts as an edit for the unsaved-changes flag goes with it.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <utility>

class DesignCommand : public QUndoCommand {
public:
    DesignCommand(const QString& text, bool marksChanges)
        : QUndoCommand(text), marksChanges_(marksChanges) {}

    bool marksChanges() const { return marksChanges_; }

private:
    bool marksChanges_;
};

template <typename State> class StateCommand : public DesignCommand {
public:
    using Apply = std::function<void(const State&)>;

    StateCommand(const QString& text, bool marksChanges, State before, State after, Apply apply)
        : DesignCommand(text, marksChanges), before_(std::move(before)), after_(std::move(after)),
          apply_(std::move(apply)) {}

    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }

private:
    State before_;
    State after_;
    Apply apply_;
};
