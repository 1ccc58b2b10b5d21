// The arrange commands on the design document: restacking, aligning and distributing a list of
// objects, each one undo step, their new places worked out by ObjectArrangement.
#pragma once

#include "document/ElementRef.h"
#include "document/ObjectArrangement.h"

#include <QRectF>
#include <vector>

class Design;
class DesignDocument;

namespace ArrangeSteps {

// The box an object shows on the label: a line's two ends, the box of anything else.
QRectF figureBox(const Design& design, ElementRef object);

void restack(DesignDocument& document, const std::vector<ElementRef>& objects,
             ObjectArrangement::Restack how);
// One object lines up on the label, several on their common bounds. Locked objects stay where
// they are but count for the bounds.
void align(DesignDocument& document, const std::vector<ElementRef>& objects,
           ObjectArrangement::Alignment how);
// Three or more objects; locked ones stay where they are.
void distribute(DesignDocument& document, const std::vector<ElementRef>& objects,
                ObjectArrangement::Spread how);

} // namespace ArrangeSteps
