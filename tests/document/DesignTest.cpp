// The design model: index spaces, holes, counters, kinds, locks and stacking.
#include "document/Design.h"

#include <gtest/gtest.h>

namespace {

class DesignTest : public ::testing::Test {
protected:
    // Collects the Textbox indexes in the order forEach visits them. The expectations below show
    // that this order is ascending by index, not by creation.
    std::vector<qint16> textIndexes() const {
        std::vector<qint16> indexes;
        design.Textbox.forEach([&](qint16 index, const LabelPart&) { indexes.push_back(index); });
        return indexes;
    }

    Design design;
};

// Each collection numbers its own elements. Texts, lines and squares share the Textbox counter,
// ObjectCount, so the square gets 3, while the first image and the first rotated text each get 1.
TEST_F(DesignTest, ObjectsNumberedPerIndexSpace) {
    EXPECT_EQ(design.createObject(ObjectKind::Text)->index, 1);
    EXPECT_EQ(design.createObject(ObjectKind::Line)->index, 2);
    EXPECT_EQ(design.createObject(ObjectKind::Image)->index, 1);
    EXPECT_EQ(design.createObject(ObjectKind::RotatedText)->index, 1);
    const ElementRef square = *design.createObject(ObjectKind::Square);
    EXPECT_EQ(square, (ElementRef{Collection::Textbox, 3}));
    EXPECT_EQ(design.ObjectCount, 3);
    EXPECT_EQ(design.GraphicsCount, 1);
    EXPECT_EQ(design.RotatedCount, 1);
}

// A square is a carrier label plus a shape part under one index, with no line part. Both parts
// carry the square tag, and the label has no caption.
TEST_F(DesignTest, SquareHasCarrierLabelAndShapePartOnly) {
    design.createObject(ObjectKind::Text);
    design.createObject(ObjectKind::Text);
    design.createObject(ObjectKind::Text);
    design.createObject(ObjectKind::Square);
    ASSERT_TRUE(design.Textbox.contains(4));
    ASSERT_TRUE(design.Shapebox.contains(4));
    EXPECT_FALSE(design.Linebox.contains(4));
    EXPECT_EQ(design.Textbox.at(4)->Tag, "square");
    EXPECT_EQ(design.Shapebox.at(4)->Tag, "square");
    EXPECT_EQ(design.Shapebox.at(4)->Shape, ShapePart::rectangle);
    EXPECT_TRUE(design.Textbox.at(4)->Caption.isEmpty());
}

// Each kind's label defaults are checked for every row, together with DragMode 1, the unlocked
// value; kindOf must give back the kind the element was created as.
TEST_F(DesignTest, KindValuesAtCreation) {
    struct Row {
        ObjectKind kind;
        const char* tag;
        const char* link;
        const char* caption;
        bool autoSize;
        qint16 backStyle;
        qint32 backColor;
    };
    const Row rows[] = {
        {ObjectKind::Text, "text", "", "Text Placeholder", true, 0, 0},
        {ObjectKind::Barcode, "barcode", "1", "Barcode", false, 1, 0x00FFFF},
        {ObjectKind::Postnet, "postnet", "2", "Postnet", false, 1, 0x008000},
        {ObjectKind::Line, "line", "", "", false, 0, 0},
        {ObjectKind::Circle, "circle", "", "", false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const ElementRef ref = *design.createObject(row.kind);
        const LabelPart& label = *design.Textbox.at(ref.index);
        EXPECT_EQ(label.Tag, row.tag);
        EXPECT_EQ(label.LinkItem, row.link);
        EXPECT_EQ(label.Caption, row.caption);
        EXPECT_EQ(label.AutoSize, row.autoSize);
        EXPECT_EQ(label.BackStyle, row.backStyle);
        EXPECT_EQ(label.BackColor, row.backColor);
        EXPECT_EQ(label.DragMode, 1);
        EXPECT_EQ(design.kindOf(ref), row.kind);
    }
    // Rotated text lives in Rotextbox rather than Textbox, so it is checked apart from the table.
    const ElementRef rotated = *design.createObject(ObjectKind::RotatedText);
    EXPECT_EQ(design.Rotextbox.at(rotated.index)->Tag, "rotate");
    EXPECT_EQ(design.Rotextbox.at(rotated.index)->Caption, "Text Placeholder");
    EXPECT_EQ(design.kindOf(rotated), ObjectKind::RotatedText);
}

TEST_F(DesignTest, NewElementsCopyTheTemplate) {
    // New parts start as copies of their collection's template, yet fields that belong to the kind
    // are still set, such as the circle's oval Shape.
    design.Textbox.templatePart().FontName = "Courier New";
    design.Shapebox.templatePart().FillColor = 0x123456;
    design.createObject(ObjectKind::Text);
    design.createObject(ObjectKind::Circle);
    EXPECT_EQ(design.Textbox.at(1)->FontName, "Courier New");
    EXPECT_EQ(design.Shapebox.at(2)->FillColor, 0x123456);
    EXPECT_EQ(design.Shapebox.at(2)->Shape, ShapePart::oval);
}

TEST_F(DesignTest, RemovingLeavesHoleAndCounterGrowsOn) {
    for (int i = 0; i < 5; ++i)
        design.createObject(ObjectKind::Text);
    // Removing 3 and 5 leaves holes, but ObjectCount stays 5 and the next text gets 6. at returns
    // nullptr for a hole, for 0 and for negative indexes.
    design.removeObject({Collection::Textbox, 3});
    design.removeObject({Collection::Textbox, 5});
    EXPECT_EQ(textIndexes(), (std::vector<qint16>{1, 2, 4}));
    EXPECT_EQ(design.ObjectCount, 5);
    EXPECT_EQ(design.createObject(ObjectKind::Text)->index, 6);
    EXPECT_EQ(design.Textbox.at(3), nullptr);
    EXPECT_EQ(design.Textbox.at(0), nullptr);
    EXPECT_EQ(design.Textbox.at(-4), nullptr);
}

TEST_F(DesignTest, RemovingCarrierRemovesItsFigure) {
    design.createObject(ObjectKind::Line);
    design.createObject(ObjectKind::Square);
    // Removing through the figure part takes the carrier with it, and removing the carrier takes
    // its figure, so nothing is left.
    design.removeObject({Collection::Linebox, 1});
    design.removeObject({Collection::Textbox, 2});
    EXPECT_TRUE(design.isEmpty());
}

TEST_F(DesignTest, CreateAtGivenIndexKeepsCounterAboveEveryIndex) {
    // createAt raises the counter to its index, 7 here, but a lower index such as 2 leaves the
    // counter alone. An index already in use returns the element that is there, and index 0 is
    // refused.
    design.Textbox.createAt(7)->Caption = "seven";
    design.Textbox.createAt(2);
    EXPECT_EQ(design.ObjectCount, 7);
    EXPECT_EQ(textIndexes(), (std::vector<qint16>{2, 7}));
    // An index used twice keeps its element.
    EXPECT_EQ(design.Textbox.createAt(7)->Caption, "seven");
    EXPECT_EQ(design.Textbox.createAt(0), nullptr);
    EXPECT_EQ(design.createObject(ObjectKind::Text)->index, 8);
}

TEST_F(DesignTest, ClearEmptiesAndNumberingStartsAgain) {
    design.createObject(ObjectKind::Image);
    design.createObject(ObjectKind::Circle);
    design.createObject(ObjectKind::RotatedText);
    // clear resets all three counters and the stacking order as well as the elements.
    design.clear();
    EXPECT_TRUE(design.isEmpty());
    EXPECT_EQ(design.GraphicsCount, 0);
    EXPECT_EQ(design.ObjectCount, 0);
    EXPECT_EQ(design.RotatedCount, 0);
    EXPECT_TRUE(design.stackingOrder().empty());
    EXPECT_EQ(design.createObject(ObjectKind::Circle)->index, 1);
}

TEST_F(DesignTest, FullIndexSpaceCreatesNothing) {
    // 32767 is the highest qint16 value, so once it is taken the Textbox counter cannot grow and
    // createObject gives an empty result. Graphicsbox keeps its own numbering from 1.
    design.Textbox.createAt(32767);
    EXPECT_FALSE(design.createObject(ObjectKind::Text));
    EXPECT_EQ(textIndexes(), (std::vector<qint16>{32767}));
    EXPECT_EQ(design.createObject(ObjectKind::Image)->index, 1);
}

TEST_F(DesignTest, CarrierLabelHoldsTheLock) {
    // The lock is stored on the carrier label as DragMode 0, so locking through the Linebox part
    // shows as locked on the carrier.
    const ElementRef line = *design.createObject(ObjectKind::Line);
    const ElementRef image = *design.createObject(ObjectKind::Image);
    EXPECT_FALSE(design.isLocked({Collection::Linebox, line.index}));
    design.setLocked({Collection::Linebox, line.index}, true);
    EXPECT_EQ(design.Textbox.at(line.index)->DragMode, 0);
    EXPECT_TRUE(design.isLocked(line));
    design.setLocked(image, true);
    EXPECT_TRUE(design.isLocked(image));
    design.setLocked(image, false);
    EXPECT_FALSE(design.isLocked(image));
}

TEST_F(DesignTest, StackingFollowsCreationAndBringToFront) {
    // The stacking order lists elements from back to front in creation order, with a square's
    // shape just below its label. bringToFront moves an element to the end, and removing the
    // square drops both of its entries.
    const ElementRef text = *design.createObject(ObjectKind::Text);
    const ElementRef square = *design.createObject(ObjectKind::Square);
    const ElementRef image = *design.createObject(ObjectKind::Image);
    const ElementRef shape{Collection::Shapebox, square.index};
    EXPECT_EQ(design.stackingOrder(), (std::vector<ElementRef>{text, shape, square, image}));
    design.bringToFront(text);
    EXPECT_EQ(design.stackingOrder(), (std::vector<ElementRef>{shape, square, image, text}));
    design.removeObject(square);
    EXPECT_EQ(design.stackingOrder(), (std::vector<ElementRef>{image, text}));
}

// A line part's box spans its points whichever end comes first: X running from 1280 to 200 gives
// left 200 and width 1080, with height 0. The carrier keeps its default box, and a missing element
// gives an empty rectangle.
TEST_F(DesignTest, BoxOfEveryElement) {
    const ElementRef line = *design.createObject(ObjectKind::Line);
    LinePart& part = *design.Linebox.at(line.index);
    part.X1 = 1280;
    part.X2 = 200;
    part.Y1 = part.Y2 = 200;
    EXPECT_EQ(design.box({Collection::Linebox, line.index}), QRectF(200, 200, 1080, 0));
    EXPECT_EQ(design.box(line), QRectF(360, 120, 2055, 210));
    EXPECT_EQ(design.box({Collection::Graphicsbox, 9}), QRectF());
}

} // namespace
