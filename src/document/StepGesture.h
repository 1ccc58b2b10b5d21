// Names the gesture that an undo step belongs to, so that the steps of one gesture on one
// object make one step however many edits it takes.
#pragma once

#include "document/ElementRef.h"

// A nudge gesture lasts while the same object is nudged; a typing gesture is one typing session
// on one object. Steps of no gesture never merge.
struct StepGesture {
    enum class Kind { None, Nudge, Typing };

    Kind kind = Kind::None;
    ElementRef element;
    int typingSession = 0;

    static StepGesture nudge(ElementRef element) { return {Kind::Nudge, element, 0}; }
    static StepGesture typing(ElementRef element, int session) {
        return {Kind::Typing, element, session};
    }

    bool operator==(const StepGesture&) const = default;
};
