// One of the design's five collections: element 0 is the template that new elements copy,
// objects live at indexes 1 to 32767 and removed ones leave holes. The collection keeps the
// counter of its index space at or above every index it holds. A copy (assign) holds copies of
// every element with their stacking stamps, and keeps its own counter and clock.
#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

template <typename Part> class PartCollection {
public:
    // `counter` is the index space's counter in the design (shared by the collections of one
    // space); `stackClock` hands out the stacking stamps of the whole design.
    PartCollection(qint16& counter, quint64& stackClock)
        : counter_(&counter), stackClock_(&stackClock) {}
    PartCollection(const PartCollection&) = delete;
    PartCollection& operator=(const PartCollection&) = delete;

    // Takes the template, the elements and their stamps of `other`; the counters and the clock
    // are the design's to copy.
    void assign(const PartCollection& other) {
        template_ = other.template_;
        slots_.clear();
        slots_.resize(other.slots_.size());
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (const Part* part = other.slots_[i].part.get()) {
                slots_[i].part = std::make_unique<Part>(*part);
                slots_[i].stamp = other.slots_[i].stamp;
            }
        }
    }

    Part& templatePart() { return template_; }
    const Part& templatePart() const { return template_; }

    // The element at the index, or null at a hole, at 0 and at negative indexes.
    Part* at(qint16 index) {
        return index > 0 && index < size() ? slots_[index].part.get() : nullptr;
    }
    const Part* at(qint16 index) const {
        return index > 0 && index < size() ? slots_[index].part.get() : nullptr;
    }
    bool contains(qint16 index) const { return at(index) != nullptr; }

    // Creates the element at the index as a copy of the template, on top of the stacking order,
    // and raises the counter to the index if it was lower. An index already in use keeps its
    // element, which is returned. Null for indexes below 1.
    Part* createAt(qint16 index) {
        if (index < 1)
            return nullptr;
        if (index >= size())
            slots_.resize(static_cast<size_t>(index) + 1);
        Slot& slot = slots_[index];
        if (!slot.part) {
            slot.part = std::make_unique<Part>(template_);
            slot.stamp = ++*stackClock_;
        }
        if (*counter_ < index)
            *counter_ = index;
        return slot.part.get();
    }

    // Puts a copy of `part` with its stacking stamp at the index, or makes a hole there when
    // `part` is null; undoing an edit puts its parts back this way. The counter is the
    // caller's; the clock is raised to the stamp, so that later stamps lie above it.
    void restore(qint16 index, const Part* part, quint64 stamp) {
        if (index < 1)
            return;
        if (!part) {
            remove(index);
            return;
        }
        if (index >= size())
            slots_.resize(static_cast<size_t>(index) + 1);
        slots_[index] = Slot{std::make_unique<Part>(*part), stamp};
        if (*stackClock_ < stamp)
            *stackClock_ = stamp;
    }

    void remove(qint16 index) {
        if (index > 0 && index < size())
            slots_[index] = Slot{};
    }

    // Removes every element; the counter is the caller's.
    void clear() { slots_.clear(); }

    // Visits the elements in index order from 1 to the counter, passing over holes.
    template <typename Visit> void forEach(Visit&& visit) {
        for (int index = 1; index <= *counter_ && index < size(); ++index)
            if (Part* part = slots_[index].part.get())
                visit(static_cast<qint16>(index), *part);
    }
    template <typename Visit> void forEach(Visit&& visit) const {
        for (int index = 1; index <= *counter_ && index < size(); ++index)
            if (const Part* part = slots_[index].part.get())
                visit(static_cast<qint16>(index), *part);
    }

    int count() const {
        int n = 0;
        forEach([&n](qint16, const Part&) { ++n; });
        return n;
    }

    // Stacking: a higher stamp lies above a lower one; 0 at a hole.
    quint64 stackStamp(qint16 index) const { return contains(index) ? slots_[index].stamp : 0; }
    void bringToFront(qint16 index) {
        if (contains(index) && slots_[index].stamp != *stackClock_)
            slots_[index].stamp = ++*stackClock_;
    }

private:
    struct Slot {
        std::unique_ptr<Part> part;
        quint64 stamp = 0;
    };

    int size() const { return static_cast<int>(slots_.size()); }

    Part template_;
    std::vector<Slot> slots_;
    qint16* counter_;
    quint64* stackClock_;
};
