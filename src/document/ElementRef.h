// Names one element of the design's five collections: the collection and the index in it.
// Canvas code, the selection and the stacking order refer to elements this way.
#pragma once

#include <QtGlobal>
#include <compare>

enum class Collection { Graphicsbox, Textbox, Shapebox, Linebox, Rotextbox };

struct ElementRef {
    Collection collection = Collection::Textbox;
    qint16 index = 0;

    bool operator==(const ElementRef&) const = default;
    // By collection, then index: lets a list of elements be sorted and searched.
    auto operator<=>(const ElementRef&) const = default;
};
