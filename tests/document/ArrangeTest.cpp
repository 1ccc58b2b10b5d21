// The arrange commands: the stacking, aligning and distributing rules in twips, and the steps
// they make on the design document, which undo and redo to the same form file bytes and which
// a form file keeps.
#include "document/ArrangeSteps.h"
#include "document/DesignDocument.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"
#include "document/ObjectArrangement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using ObjectArrangement::Alignment;
using ObjectArrangement::Restack;
using ObjectArrangement::Spread;

namespace {

constexpr ElementRef textAt(qint16 index) {
    return {Collection::Textbox, index};
}

// Three boxes of different sizes on a 5040 x 2880 label.
const std::vector<QRectF> threeBoxes = {
    {100, 200, 1000, 300},
    {1500, 50, 400, 700},
    {2600, 900, 501, 200},
};
const QRectF label(0, 0, 5040, 2880);

struct AlignCase {
    const char* name;
    Alignment how;
    bool toLabel;
    std::vector<QPointF> corners;
};

class AlignTable : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTable, EachBoxLandsOnTheTwipsOfItsRule) {
    const AlignCase& c = GetParam();
    const std::vector<QRectF> boxes = c.toLabel ? std::vector<QRectF>{threeBoxes[2]} : threeBoxes;
    const QRectF reference = c.toLabel ? label : ObjectArrangement::boundsOf(boxes);
    EXPECT_EQ(ObjectArrangement::aligned(boxes, reference, c.how), c.corners);
}

// Bounds of the three: left 100, right 3101, top 50, bottom 1100; centre 1600.5, middle 575.
// The label's centre is 2520 across and 1440 down.
INSTANTIATE_TEST_SUITE_P(
    Arrange, AlignTable,
    ::testing::Values(
        AlignCase{"Left", Alignment::Left, false, {{100, 200}, {100, 50}, {100, 900}}},
        AlignCase{"Centre", Alignment::Centre, false, {{1100, 200}, {1400, 50}, {1350, 900}}},
        AlignCase{"Right", Alignment::Right, false, {{2101, 200}, {2701, 50}, {2600, 900}}},
        AlignCase{"Top", Alignment::Top, false, {{100, 50}, {1500, 50}, {2600, 50}}},
        AlignCase{"Middle", Alignment::Middle, false, {{100, 425}, {1500, 225}, {2600, 475}}},
        AlignCase{"Bottom", Alignment::Bottom, false, {{100, 800}, {1500, 400}, {2600, 900}}},
        AlignCase{"LabelLeft", Alignment::Left, true, {{0, 900}}},
        AlignCase{"LabelCentre", Alignment::Centre, true, {{2270, 900}}},
        AlignCase{"LabelRight", Alignment::Right, true, {{4539, 900}}},
        AlignCase{"LabelTop", Alignment::Top, true, {{2600, 0}}},
        AlignCase{"LabelMiddle", Alignment::Middle, true, {{2600, 1340}}},
        AlignCase{"LabelBottom", Alignment::Bottom, true, {{2600, 2680}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arrange, CentringHalfATwipGoesToTheEvenTwip) {
    // 501 wide on 5040: 2269.5 goes to 2270; 503 wide: 2268.5 goes to 2268.
    EXPECT_EQ(
        ObjectArrangement::aligned({{0, 0, 501, 10}, {0, 0, 503, 10}}, label, Alignment::Centre),
        (std::vector<QPointF>{{2270, 0}, {2268, 0}}));
}

TEST(Arrange, DistributingLeavesEqualGapsAndTheOutermostInPlace) {
    // Listed out of order: the one starting at 3000 is last across.
    const std::vector<QRectF> boxes = {
        {0, 0, 500, 100}, {3000, 400, 1000, 100}, {900, 1000, 300, 50}, {1300, 200, 200, 900}};
    // Across: 0..4000 holds 2000 of boxes, 3 gaps of 666.67: 1166.67 -> 1167, 2133.33 -> 2133.
    EXPECT_EQ(ObjectArrangement::distributed(boxes, Spread::Horizontally),
              (std::vector<QPointF>{{0, 0}, {3000, 400}, {1167, 1000}, {2133, 200}}));
    // Down: the first from the top starts at 0, the last to start (at 1000) ends at 1050;
    // 1150 of boxes leaves gaps of -33.33: 66.67 -> 67, 933.33 -> 933.
    EXPECT_EQ(ObjectArrangement::distributed(boxes, Spread::Vertically),
              (std::vector<QPointF>{{0, 0}, {3000, 933}, {900, 1000}, {1300, 67}}));
}

TEST(Arrange, DistributingFewerThanThreeMovesNothing) {
    const std::vector<QRectF> two = {{0, 0, 10, 10}, {500, 500, 10, 10}};
    EXPECT_EQ(ObjectArrangement::distributed(two, Spread::Horizontally),
              (std::vector<QPointF>{{0, 0}, {500, 500}}));
}

struct RestackCase {
    const char* name;
    Restack how;
    std::vector<qint16> chosen;
    std::vector<qint16> order;
};

class RestackTable : public ::testing::TestWithParam<RestackCase> {};

// Objects 1 to 5 bottom first; 1, 2 and 4 overlap one another, 3 lies apart and 5 overlaps
// only 4.
TEST_P(RestackTable, ChosenObjectsTakeTheirNewPlaces) {
    const RestackCase& c = GetParam();
    const std::vector<ObjectArrangement::Stacked> order = {
        {textAt(1), {0, 0, 100, 100}},     {textAt(2), {50, 50, 100, 100}},
        {textAt(3), {1000, 1000, 10, 10}}, {textAt(4), {90, 90, 100, 100}},
        {textAt(5), {180, 180, 100, 100}},
    };
    std::vector<ElementRef> chosen;
    for (qint16 index : c.chosen)
        chosen.push_back(textAt(index));
    std::vector<ElementRef> expected;
    for (qint16 index : c.order)
        expected.push_back(textAt(index));
    EXPECT_EQ(ObjectArrangement::restacked(order, chosen, c.how), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrange, RestackTable,
    ::testing::Values(RestackCase{"ToFront", Restack::ToFront, {2}, {1, 3, 4, 5, 2}},
                      RestackCase{"ToFrontTwo", Restack::ToFront, {4, 1}, {2, 3, 5, 1, 4}},
                      RestackCase{"ToBack", Restack::ToBack, {4}, {4, 1, 2, 3, 5}},
                      // 1 passes 2, which it overlaps.
                      RestackCase{"Forward", Restack::Forward, {1}, {2, 1, 3, 4, 5}},
                      // 2 passes 3, which it does not overlap, and 4, which it does.
                      RestackCase{"ForwardPastApart", Restack::Forward, {2}, {1, 3, 4, 2, 5}},
                      // Nothing above 5: it stays.
                      RestackCase{"ForwardAtTop", Restack::Forward, {5}, {1, 2, 3, 4, 5}},
                      RestackCase{"Backward", Restack::Backward, {4}, {1, 4, 2, 3, 5}},
                      // 3 overlaps nothing below it: it stays.
                      RestackCase{"BackwardApart", Restack::Backward, {3}, {1, 2, 3, 4, 5}},
                      // Chosen objects never pass one another.
                      RestackCase{"ForwardTwo", Restack::Forward, {1, 2}, {3, 4, 1, 2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

class ArrangeStepsTest : public ::testing::Test {
protected:
    ArrangeStepsTest() {
        SheetFormat format;
        format.InchesFlag = true;
        format.LabelWidth = 5040;
        format.LabelHeight = 2880;
        format.RowCount = 1;
        format.ColumnCount = 1;
        document.adoptSheetFormat(format);
        // A text, a square and a line.
        text = *document.create(ObjectKind::Text, [](const ObjectParts& parts) {
            parts.label->Left = 100;
            parts.label->Top = 200;
            parts.label->Width = 1000;
            parts.label->Height = 300;
            return true;
        });
        square = *document.create(ObjectKind::Square, [](const ObjectParts& parts) {
            parts.label->Left = parts.shape->Left = 1500;
            parts.label->Top = parts.shape->Top = 50;
            parts.label->Width = parts.shape->Width = 400;
            parts.label->Height = parts.shape->Height = 700;
            return true;
        });
        // The line's carrier reaches 60 twips past its ends.
        line = *document.create(ObjectKind::Line, [](const ObjectParts& parts) {
            *parts.line = {};
            parts.line->X1 = 2600;
            parts.line->Y1 = 1000;
            parts.line->X2 = 3101;
            parts.line->Y2 = 1000;
            parts.label->Left = 2540;
            parts.label->Top = 940;
            parts.label->Width = 621;
            parts.label->Height = 120;
            return true;
        });
        document.markUnchanged();
    }

    QByteArray bytes() const { return FormFileWriter::text(document.design()).toLatin1(); }
    QPointF cornerOf(ElementRef object) const {
        return ArrangeSteps::figureBox(document.design(), object).topLeft();
    }

    // Runs the command as one step; undo gives back the bytes before it, redo those after it.
    void expectOneStep(const std::function<void()>& command) {
        const QByteArray before = bytes();
        const int steps = document.undoStack().count();
        command();
        EXPECT_EQ(document.undoStack().count(), steps + 1);
        const QByteArray after = bytes();
        EXPECT_NE(after, before);
        document.undoStack().undo();
        EXPECT_EQ(bytes(), before);
        document.undoStack().redo();
        EXPECT_EQ(bytes(), after);
    }

    DesignDocument document;
    ElementRef text, square, line;
};

TEST_F(ArrangeStepsTest, AligningSeveralMovesEachByItsFigureInOneStep) {
    expectOneStep([&] { ArrangeSteps::align(document, {text, square, line}, Alignment::Right); });
    EXPECT_EQ(cornerOf(text), QPointF(2101, 200));
    EXPECT_EQ(cornerOf(square), QPointF(2701, 50));
    EXPECT_EQ(cornerOf(line), QPointF(2600, 1000));
    // The square's figure went with its carrier; the line's carrier with its ends.
    const Design& design = document.design();
    EXPECT_EQ(design.Shapebox.at(square.index)->Left, 2701);
    EXPECT_EQ(design.Textbox.at(line.index)->Left, 2540);
}

TEST_F(ArrangeStepsTest, OneObjectCentresOnTheLabel) {
    expectOneStep([&] { ArrangeSteps::align(document, {line}, Alignment::Centre); });
    // 501 wide: 2269.5 goes to the even 2270; the carrier follows 60 twips to the left.
    EXPECT_EQ(cornerOf(line), QPointF(2270, 1000));
    EXPECT_EQ(document.design().Linebox.at(line.index)->X2, 2771);
    EXPECT_EQ(document.design().Textbox.at(line.index)->Left, 2210);
    expectOneStep([&] { ArrangeSteps::align(document, {square}, Alignment::Middle); });
    EXPECT_EQ(cornerOf(square), QPointF(1500, 1090));
}

TEST_F(ArrangeStepsTest, DistributingSpacesThreeInOneStep) {
    // Across: 100..3101 holds 1901 of figures, two gaps of 550: the square goes to 1650.
    expectOneStep([&] {
        ArrangeSteps::distribute(document, {line, text, square}, Spread::Horizontally);
    });
    EXPECT_EQ(cornerOf(square), QPointF(1650, 50));
    EXPECT_EQ(cornerOf(text), QPointF(100, 200));
    EXPECT_EQ(cornerOf(line), QPointF(2600, 1000));
}

TEST_F(ArrangeStepsTest, ACommandThatMovesNothingMakesNoStep) {
    ArrangeSteps::align(document, {text, square}, Alignment::Top);
    const int steps = document.undoStack().count();
    ArrangeSteps::align(document, {text, square}, Alignment::Top);
    ArrangeSteps::restack(document, {line}, Restack::ToFront);
    ArrangeSteps::distribute(document, {text, square}, Spread::Vertically);
    EXPECT_EQ(document.undoStack().count(), steps);
}

TEST_F(ArrangeStepsTest, LockedObjectsStayButCountForTheBounds) {
    document.setLocked(square, true);
    ArrangeSteps::align(document, {text, square}, Alignment::Right);
    EXPECT_EQ(cornerOf(square), QPointF(1500, 50));
    EXPECT_EQ(cornerOf(text), QPointF(900, 200));
}

TEST_F(ArrangeStepsTest, EachStackingCommandIsOneStepThatAFormFileKeeps) {
    using Order = std::vector<ElementRef>;
    expectOneStep([&] { ArrangeSteps::restack(document, {text}, Restack::ToFront); });
    EXPECT_EQ(document.design().objectOrder(), (Order{square, line, text}));
    expectOneStep([&] { ArrangeSteps::restack(document, {line}, Restack::ToBack); });
    EXPECT_EQ(document.design().objectOrder(), (Order{line, square, text}));
    // The square's figure stays directly under its carrier.
    const std::vector<ElementRef> elements = document.design().stackingOrder();
    EXPECT_EQ(elements, (Order{{Collection::Linebox, line.index},
                               line,
                               {Collection::Shapebox, square.index},
                               square,
                               text}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stacked.frm"));
    ASSERT_TRUE(document.save(path));
    DesignDocument reopened;
    ASSERT_EQ(reopened.load(path), FormFileReader::Result::Read);
    EXPECT_EQ(reopened.design().stackingOrder(), elements);
}

TEST_F(ArrangeStepsTest, ASquareMadeAfterATextStaysAboveItInTheFormFile) {
    // The square (made after the text) lies above it; the usual layout would put every figure
    // under every label, so the file lists the sections bottom first instead.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square-over-text.frm"));
    ASSERT_TRUE(document.save(path));
    DesignDocument reopened;
    ASSERT_EQ(reopened.load(path), FormFileReader::Result::Read);
    const std::vector<ElementRef> order = reopened.design().stackingOrder();
    const auto place = [&](ElementRef element) {
        return std::find(order.begin(), order.end(), element) - order.begin();
    };
    EXPECT_LT(place(text), place({Collection::Shapebox, square.index}));
    EXPECT_EQ(order, document.design().stackingOrder());
}

} // namespace
