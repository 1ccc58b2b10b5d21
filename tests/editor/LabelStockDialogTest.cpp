// The Label Stock dialog of the real Form Editor, driven by key events: search as you type,
// filters, OK as one undoable step, the caption, recent stocks first, and every stock of the
// installed catalogue that can be chosen found by its number.
#include "editor/LabelStockDialog.h"
#include "EditingFixture.h"
#include "editor/Canvas.h"
#include "editor/SheetFormatCommands.h"
#include "formats/LabelStockCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

namespace {

// Each test gives the editor the same installed catalogue before opening the dialog.
class LabelStockDialogTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        editor->sheetFormats()->setLabelStocks(catalogue);
    }

    // Opens the dialog with the menu's keys, as a user does.
    LabelStockDialog* openWithKeys() {
        // A dialog closed before is gone once its deletion has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With no dialog left over from an earlier opening, the findChild below can only find the
        // one these keys open.
        EXPECT_EQ(editor->findChild<LabelStockDialog*>(), nullptr);
        // The window is made active and the canvas focused so that Ctrl+Shift+L reaches the menu
        // shortcut.
        QApplication::setActiveWindow(window.get());
        editor->canvas()->setFocus();
        QTest::keyClick(editor->canvas(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = editor->findChild<LabelStockDialog*>(QStringLiteral("LabelStock"));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    // Finds a dialog control by its object name and reports the name if the lookup fails, so a
    // renamed control shows up clearly.
    template <typename T> static T* control(LabelStockDialog* dialog, const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QPushButton* okButton(LabelStockDialog* dialog) {
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    // The static lambda reads the glabels template folder once per test process, and every test
    // shares the result. Where the data is not installed the catalogue is empty, which the tests
    // that need stocks assert first.
    static std::shared_ptr<const LabelStockCatalogue> installed() {
        static const auto read = [] {
            auto catalogue = std::make_shared<LabelStockCatalogue>();
            catalogue->readFolders({QStringLiteral("/usr/share/libglabels-3.0/templates")});
            return std::shared_ptr<const LabelStockCatalogue>(catalogue);
        }();
        return read;
    }

    std::shared_ptr<const LabelStockCatalogue> catalogue = installed();
};

} // namespace

// Typing "l7163" brings Avery L7163 first and makes it chosen. Return applies its format as a
// single undo step, with the caption naming the stock and its 2 columns and 7 rows, and one undo
// restores the format from before.
TEST_F(LabelStockDialogTest, TypingANumberFindsTheStockAndOkAppliesItAsOneStep) {
    ASSERT_FALSE(catalogue->empty()) << "glabels-data is not installed";
    const SheetFormat before = document().sheetFormat();
    const int steps = document().undoStack().count();
    LabelStockDialog* dialog = openWithKeys();
    ASSERT_NE(dialog, nullptr);
    auto* search = control<QLineEdit>(dialog, "Searchbox");
    // The search box has the focus when the dialog comes up: typing starts at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(dialog->focusWidget(), search)
        << (dialog->focusWidget() ? dialog->focusWidget()->objectName().toStdString() : "none");
    QTest::keyClicks(search, "l7163");
    ASSERT_FALSE(dialog->shown().empty());
    EXPECT_EQ(dialog->shown().front()->title(), "Avery L7163");
    ASSERT_NE(dialog->chosen(), nullptr);
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    QTest::keyClick(search, Qt::Key_Return);

    const LabelStock* stock = catalogue->find("Avery", "L7163");
    SheetFormat expected = *stock->sheetFormat();
    // Crop marks are not taken from the stock; the design keeps its own setting.
    expected.CropMarks = before.CropMarks;
    EXPECT_EQ(document().sheetFormat(), expected);
    EXPECT_TRUE(document().sheetFormat().MillimetersFlag);
    EXPECT_EQ(document().sheetFormat().Paper->id(), QPageSize::A4);
    EXPECT_TRUE(
        editor->windowTitle().startsWith("Form Editor (Avery L7163 Mailing labels, 2 c, 7 r)"))
        << editor->windowTitle().toStdString();
    EXPECT_EQ(document().undoStack().count(), steps + 1);
    document().undoStack().undo();
    EXPECT_EQ(document().sheetFormat(), before);
    // Choosing a stock asks nothing and shows no message.
    EXPECT_TRUE(prompts.shown.empty());
}

// The kind filter keeps only CD-shaped stocks or those in the "media" category, and the paper
// filter keeps Letter only. After both are reset to their first entry, "avery 5163" plus Return
// applies a Letter stock in inches.
TEST_F(LabelStockDialogTest, FiltersNarrowTheListAndRecentStocksComeFirst) {
    LabelStockDialog* dialog = openWithKeys();
    ASSERT_NE(dialog, nullptr);
    const size_t all = dialog->shown().size();
    EXPECT_EQ(all, catalogue->stocks().size());
    auto* kind = control<QComboBox>(dialog, "Kindfilter");
    kind->setCurrentText("CD and DVD labels");
    for (const LabelStock* stock : dialog->shown())
        EXPECT_TRUE(stock->outline.shape == LabelShape::Cd || stock->categories.contains("media"))
            << stock->title().toStdString();
    auto* paper = control<QComboBox>(dialog, "Paperfilter");
    paper->setCurrentText("Letter");
    ASSERT_FALSE(dialog->shown().empty());
    for (const LabelStock* stock : dialog->shown())
        EXPECT_EQ(stock->paper.id(), QPageSize::Letter) << stock->title().toStdString();
    kind->setCurrentIndex(0);
    paper->setCurrentIndex(0);
    auto* search = control<QLineEdit>(dialog, "Searchbox");
    QTest::keyClicks(search, "avery 5163");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(document().sheetFormat().Paper->id(), QPageSize::Letter);
    EXPECT_TRUE(document().sheetFormat().InchesFlag);

    // Reopened, the dialog lists all stocks again but puts the one just used first. Escape leaves
    // the applied format as it is.
    dialog = openWithKeys();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->shown().size(), all);
    EXPECT_EQ(dialog->shown().front()->title(), "Avery 5163");
    QTest::keyClick(control<QLineEdit>(dialog, "Searchbox"), Qt::Key_Escape);
    EXPECT_EQ(document().sheetFormat(), *catalogue->find("Avery", "5163")->sheetFormat());
}

// The first stock that usable() refuses can still be listed and selected, but chosen() stays null,
// OK is disabled, and the info text says it cannot be chosen.
TEST_F(LabelStockDialogTest, AStockOfSeveralGridsShowsWhyAndCannotBeChosen) {
    const LabelStock* refused = nullptr;
    for (const LabelStock& stock : catalogue->stocks())
        if (!stock.usable()) {
            refused = &stock;
            break;
        }
    ASSERT_NE(refused, nullptr);
    LabelStockDialog* dialog = openWithKeys();
    ASSERT_NE(dialog, nullptr);
    control<QLineEdit>(dialog, "Searchbox")->setText(refused->title());
    auto* list = control<QTableView>(dialog, "Stocklist");
    const auto row = std::find(dialog->shown().begin(), dialog->shown().end(), refused);
    ASSERT_NE(row, dialog->shown().end());
    // The row is the stock's position in shown(), so selecting that model row should make the same
    // stock current.
    list->setCurrentIndex(list->model()->index(int(row - dialog->shown().begin()), 0));
    EXPECT_EQ(dialog->chosen(), nullptr);
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    EXPECT_TRUE(control<QLabel>(dialog, "Stockinfo")->text().contains("cannot be chosen"));
    // Rejected, so nothing is applied and the next test's openWithKeys sees no dialog once the
    // deferred delete has run.
    dialog->reject();
}

// Every usable stock is searched for by its title and selected, and must then be chosen() with a
// sheet format. The installed data must hold more than 1300 such stocks.
TEST_F(LabelStockDialogTest, EveryStockThatCanBeChosenIsFoundByItsNumber) {
    LabelStockDialog* dialog = openWithKeys();
    ASSERT_NE(dialog, nullptr);
    auto* search = control<QLineEdit>(dialog, "Searchbox");
    auto* list = control<QTableView>(dialog, "Stocklist");
    int usable = 0;
    for (const LabelStock& stock : catalogue->stocks()) {
        if (!stock.usable())
            continue;
        ++usable;
        search->setText(stock.title());
        // shown() holds pointers into the catalogue's stocks, so the stock is found by identity
        // and not by an equal title.
        const auto row = std::find(dialog->shown().begin(), dialog->shown().end(), &stock);
        ASSERT_NE(row, dialog->shown().end()) << stock.title().toStdString();
        list->setCurrentIndex(list->model()->index(int(row - dialog->shown().begin()), 0));
        EXPECT_EQ(dialog->chosen(), &stock) << stock.title().toStdString();
        EXPECT_TRUE(stock.sheetFormat()) << stock.title().toStdString();
    }
    EXPECT_GT(usable, 1300);
    dialog->reject();
}

namespace {

// Pixels of the label-outline guide on the canvas as the screen shows it.
int guidePixels(Canvas* canvas) {
    // Counts pixels that exactly match the guide colour in a grab of the canvas, so any other
    // colour adds nothing.
    const QImage shown = canvas->grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixelColor(x, y) == Canvas::outlineGuideColour() ? 1 : 0;
    return count;
}

} // namespace

// A round stock and a CD stock each store their outline in the sheet format and draw more than 100
// guide pixels. A standard format such as Letter resets the outline to the default and removes the
// guide.
TEST_F(LabelStockDialogTest, RoundAndCdStocksShowTheirOutlineAsAGuideThatAStandardFormatTakesAway) {
    ASSERT_FALSE(catalogue->empty()) << "glabels-data is not installed";
    EXPECT_EQ(guidePixels(canvas), 0);
    for (const char* product : {"3274.2", "5824"}) {
        SCOPED_TRACE(product);
        LabelStockDialog* dialog = openWithKeys();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(control<QLineEdit>(dialog, "Searchbox"), QString("Avery ") + product);
        ASSERT_NE(dialog->chosen(), nullptr);
        ASSERT_EQ(dialog->chosen()->product, product);
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_EQ(document().sheetFormat().Outline, dialog->chosen()->outline);
        EXPECT_NE(document().sheetFormat().Outline.shape, LabelShape::Rectangle);
        EXPECT_GT(guidePixels(canvas), 100);
    }
    // Undo gives back the plain label; a standard format is a rectangle whatever came before.
    document().undoStack().undo();
    // Undo takes back only the second choice, and the first stock's outline is round.
    EXPECT_EQ(document().sheetFormat().Outline.shape, LabelShape::Round);
    find("mnuLetter")->trigger();
    EXPECT_EQ(document().sheetFormat().Outline, LabelOutline());
    EXPECT_EQ(guidePixels(canvas), 0);
}
