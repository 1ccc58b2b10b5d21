// The print run draws each label's objects in the design's stacking order, so that a stacking
// command changes what paper shows on top, also after the form file is saved and read again.
#include "RunFixture.h"
#include "document/ArrangeSteps.h"
#include "document/DesignDocument.h"

#include <QTemporaryDir>

namespace {

using ObjectArrangement::Restack;

// Colours are given with red in the low byte and blue in the high one, as the expectations bear
// out: the square made with red prints as redFill (255, 0, 0).
constexpr qint32 red = 0x0000FF;
constexpr qint32 blue = 0xFF0000;

class StackingPrintTest : public RunFixture {
protected:
    // The blue square is created first and so starts lowest, printing first. Both squares are 720
    // wide, one at left 100 and one at 400, so they overlap and their order decides what shows on
    // top.
    StackingPrintTest() {
        document.adoptSheetFormat(design.SheetFormat);
        blueSquare = addSquare(blue, 100);
        redSquare = addSquare(red, 400);
    }

    // The callback sets the shape and its label to the same box and returns true to accept the
    // object. The result of create is dereferenced without a check.
    ElementRef addSquare(qint32 colour, float left) {
        return *document.create(ObjectKind::Square, [&](const ObjectParts& parts) {
            parts.shape->FillStyle = 0;
            parts.shape->FillColor = colour;
            parts.label->Left = parts.shape->Left = left;
            parts.label->Top = parts.shape->Top = 100;
            parts.label->Width = parts.shape->Width = 720;
            parts.label->Height = parts.shape->Height = 720;
            return true;
        });
    }

    // The fill colours of the squares printed on the first label, in the order printed.
    std::vector<QColor> firstLabelFills() {
        // Copies the document's current design into the fixture before each run, so that every
        // restack or undo is seen. Clearing the recorded calls keeps boxes from earlier runs out
        // of the result.
        design = document.design();
        surface.calls.clear();
        EXPECT_EQ(run(), PrintRun::Outcome::Printed);
        std::vector<QColor> fills;
        // Only the first two box calls are kept: they are the first label's two squares, and later
        // calls belong to further labels.
        for (const auto& call : surface.callsOf("box"))
            if (fills.size() < 2)
                fills.push_back(call.fillColour);
        return fills;
    }

    DesignDocument document;
    ElementRef blueSquare, redSquare;
};

const QColor redFill(255, 0, 0);
const QColor blueFill(0, 0, 255);

TEST_F(StackingPrintTest, TheRedSquareGoesUnderTheBlueOneAndBackOnPaper) {
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{blueFill, redFill}));
    // The order is traced from blue, red. ToBack on red gives red, blue. Forward moves red one
    // step up, back to blue, red. Backward gives red, blue again. undo reverts only that last
    // step, giving blue, red. ToFront on blue gives red, blue.
    ArrangeSteps::restack(document, {redSquare}, Restack::ToBack);
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{redFill, blueFill}));
    ArrangeSteps::restack(document, {redSquare}, Restack::Forward);
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{blueFill, redFill}));
    ArrangeSteps::restack(document, {redSquare}, Restack::Backward);
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{redFill, blueFill}));
    document.undoStack().undo();
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{blueFill, redFill}));
    ArrangeSteps::restack(document, {blueSquare}, Restack::ToFront);
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{redFill, blueFill}));
}

TEST_F(StackingPrintTest, AFormFileKeepsTheOrderThatPrints) {
    ArrangeSteps::restack(document, {redSquare}, Restack::ToBack);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red-under-blue.frm"));
    ASSERT_TRUE(document.save(path));
    document.clear();
    ASSERT_EQ(document.load(path), FormFileReader::Result::Read);
    EXPECT_EQ(firstLabelFills(), (std::vector<QColor>{redFill, blueFill}));
}

} // namespace
