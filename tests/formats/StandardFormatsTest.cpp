// Each standard format chosen from the Formats menu of the real Form Editor.
#include "formats/StandardFormats.h"
#include "DesignerFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace {

// One row per menu action object name. blanks is the number of spaces that follow the caption in
// the window title.
struct Expected {
    const char* name;
    float left, top, width, height;
    int rows, columns;
    float columnGap;
    bool inches;
    const char* caption;
    int blanks;
};

// Gaps are what the format gives, or 453 left from Very Small Labels chosen before it.
const Expected formats[] = {
    {"mnubuscards", 1080, 720, 5040, 2880, 5, 2, 0, true,
     "Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)", 31},
    {"mnuPostcards3", 1800, 720, 8640, 5040, 3, 1, 0, true,
     "Form Editor (Post Cards 3½'' x 6'', 1 column, 3 r) ", 31},
    {"mnuVerySmall", 400, 720, 2520, 720, 20, 4, 453, true,
     "Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) ", 31},
    {"mnuSmallLabels", 360, 720, 3780, 1440, 10, 3, 240, true,
     "Form Editor (Small Labels 1'' x 2 5/8'',  3 c, 10 r) ", 31},
    {"mnuMediumLabels", 360, 1200, 5760, 1920, 7, 2, 180, true,
     "Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) ", 31},
    {"mnuLargeLabels", 360, 720, 5760, 2880, 5, 2, 180, true,
     "Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) ", 31},
    {"mnuDisketteLabels", 360, 720, 3840, 2880, 5, 3, 144, true,
     "Form Editor (3.5 '' Diskette, 3 c, 5 r) ", 31},
    {"mnuLetterA4", 360, 360, 11376, 16387, 1, 1, 453, false,
     "Form Editor  (A4 Letter Size 297 mm x 210 mm) ", 31},
    {"mnuLetter", 360, 360, 11520, 15120, 1, 1, 453, true, "Form Editor (Letter Size 11'' x 8½'')",
     31},
    {"mnuLegal", 360, 360, 11520, 19440, 1, 1, 453, true, "Form Editor (Legal Letter 14'' x 8½'')",
     31},
    {"mnuExecutive", 360, 360, 9720, 14400, 1, 1, 453, true,
     "Form Editor (Executive Letter 10½'' x 7¼'')", 30},
};

class StandardFormats : public DesignerFixture {};

} // namespace

TEST_F(StandardFormats, EachMenuItemSetsTheSheetAndTheCaption) {
    start();
    // Crop marks are switched on in both the state and the sheet first, so that each format can be
    // checked for keeping them.
    state().CropMarksChoice = 1;
    changeSheetFormat([](SheetFormat& format) { format.CropMarks = 1; });
    for (const Expected& e : formats) {
        // A page format is chosen right after Very Small Labels, so the 453 gap it shows does not
        // depend on the row before it.
        const bool pageFormat = e.rows == 1;
        if (pageFormat)
            find("mnuVerySmall")->trigger();
        find(e.name)->trigger();
        const SheetFormat& f = design().SheetFormat;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(f.LeftMargin, e.left);
        EXPECT_EQ(f.TopMargin, e.top);
        EXPECT_EQ(f.LabelWidth, e.width);
        EXPECT_EQ(f.LabelHeight, e.height);
        EXPECT_EQ(f.RowCount, e.rows);
        EXPECT_EQ(f.ColumnCount, e.columns);
        EXPECT_EQ(f.ColumnGap, e.columnGap);
        EXPECT_EQ(f.RowGap, 0);
        EXPECT_EQ(f.InchesFlag, e.inches);
        EXPECT_EQ(f.MillimetersFlag, !e.inches);
        EXPECT_EQ(editor->windowTitle(), QString::fromUtf8(e.caption) + QString(e.blanks, u' '));
        EXPECT_EQ(f.CropMarks, 1);
        EXPECT_EQ(state().CropMarksChoice, 1);
        // Choosing a format is not counted as a pending change to the document.
        EXPECT_FALSE(document().changesPending());
    }
}

TEST_F(StandardFormats, MenuHoldsTheElevenCaptionsWithASeparatorBeforeA4) {
    start();
    const auto* menu = find<QMenu>("mnuStandardFormats");
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The menu holds eleven captions and one separator, shown here as "-", which sits just before
    // the A4 caption.
    EXPECT_EQ(captions.size(), 12);
    EXPECT_EQ(captions[0], QString::fromUtf8("&Business Cards (2'' x 3½'')"));
    EXPECT_EQ(captions[2], QString::fromUtf8("&Very Small Labels (½\" x 1¾\")"));
    EXPECT_EQ(captions[7], "-");
    EXPECT_EQ(captions[8], "A&4 (297 mm x 210 mm)");
    EXPECT_EQ(captions[11], QString::fromUtf8("&Executive (10½\" x 7¼\")"));
}

TEST_F(StandardFormats, ChoosingAFormatClosesAnOpenFormatControl) {
    start();
    auto* formats = new ChildWindow;
    formats->setObjectName("Formats");
    // A child window named "Formats" is shown before a format is chosen.
    window->showChild(formats);
    QPointer<ChildWindow> watch(formats);
    find("mnubuscards")->trigger();
    // Deferred deletes are flushed, so a deleteLater on the window takes effect. The test then
    // passes whether the window was deleted, which nulls the QPointer, or only hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull() || !watch->isVisible());
}
