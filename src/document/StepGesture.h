// Names the gesture that an undo step belongs to, so that the steps of one gesture on one
// object make one step however many edits it takes.
#pragma once

#include "document/ElementRef.h"

#include <vector>

// A nudge gesture lasts while the same object, or the same group of objects, is nudged; a typing
// gesture is one typing session on one object. Steps of no gesture never merge.
struct StepGesture {
    enum class Kind { None, Nudge, Typing };

    Kind kind = Kind::None;
    ElementRef element;
    int typingSession = 0;
    // The objects of a gesture on several at once, in the order they were named; empty for one.
    std::vector<ElementRef> group;

    static StepGesture nudge(ElementRef element) { return {Kind::Nudge, element, 0, {}}; }
    static StepGesture nudge(const std::vector<ElementRef>& group) {
        return {Kind::Nudge, group.empty() ? ElementRef{} : group.front(), 0, group};
    }
    static StepGesture typing(ElementRef element, int session) {
        return {Kind::Typing, element, session, {}};
    }

    bool operator==(const StepGesture&) const = default;
};
