// The label stock catalogue: lengths, shapes, grids and equivalents from fixture files of our
// own, and the installed catalogue's well-known stocks against their numbers.
#include "formats/LabelStockCatalogue.h"
#include "formats/LabelStockReader.h"
#include "formats/PaperSizes.h"
#include "formats/StandardFormats.h"

#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// TEST_DATA_DIR comes from the build. Under it, "system" and "user" hold the fixture catalogues.
const QString fixtures = QStringLiteral(TEST_DATA_DIR "/stocks");

// Only the system fixtures are read. Each test builds its own catalogue, so no state carries over
// between tests.
LabelStockCatalogue systemFixtures() {
    LabelStockCatalogue catalogue;
    catalogue.readFolders({fixtures + QStringLiteral("/system")});
    return catalogue;
}

// An empty twips value marks text that must not read as a length at all.
struct LengthRow {
    const char* text;
    std::optional<int> twips;
};

class LengthTest : public ::testing::TestWithParam<LengthRow> {};

TEST_P(LengthTest, ConvertsToWholeTwips) {
    EXPECT_EQ(LabelStockReader::twips(QString::fromLatin1(GetParam().text)), GetParam().twips)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Units, LengthTest,
    ::testing::Values(LengthRow{"1in", 1440}, LengthRow{"0.15625in", 225}, LengthRow{"72pt", 1440},
                      LengthRow{"72 pt", 1440}, LengthRow{"5", 100}, LengthRow{"1pc", 240},
                      LengthRow{"25.4mm", 1440}, LengthRow{"210mm", 11906},
                      LengthRow{"2.54cm", 1440}, LengthRow{"4.65mm", 264}, LengthRow{"-3pt", -60},
                      LengthRow{".5in", 720}, LengthRow{"1e1pt", 200}, LengthRow{"", std::nullopt},
                      LengthRow{"in", std::nullopt}, LengthRow{"3 furlongs", std::nullopt},
                      LengthRow{"1e30in", std::nullopt}));

// A row names a stock by maker and product and gives the values its sheet format must have.
struct StockRow {
    const char* maker;
    const char* product;
    QPageSize::PageSizeId paper;
    LabelShape shape;
    SheetFormat format; // margins, label, rows, columns, gaps and unit
    int labelsPerSheet;
};

// MillimetersFlag is always the opposite of inches. Paper, Outline and CropMarks keep their
// defaults here; expectStock fills in the first two.
SheetFormat sheet(bool inches, float left, float top, float width, float height, qint16 rows,
                  qint16 columns, float columnGap, float rowGap) {
    SheetFormat f;
    f.InchesFlag = inches;
    f.MillimetersFlag = !inches;
    f.LeftMargin = left;
    f.TopMargin = top;
    f.LabelWidth = width;
    f.LabelHeight = height;
    f.RowCount = rows;
    f.ColumnCount = columns;
    f.ColumnGap = columnGap;
    f.RowGap = rowGap;
    return f;
}

// The expected format takes the paper from the row and the outline from the stock itself. The full
// equality then checks margins, label size, counts, gaps and unit together. An ASSERT here ends
// only this helper call, not the loop that calls it.
void expectStock(const LabelStockCatalogue& catalogue, const StockRow& row) {
    const LabelStock* stock =
        catalogue.find(QString::fromUtf8(row.maker), QString::fromUtf8(row.product));
    ASSERT_NE(stock, nullptr) << row.maker << ' ' << row.product;
    EXPECT_TRUE(stock->usable()) << stock->unusableReason.toStdString();
    EXPECT_EQ(stock->paper.id(), row.paper) << row.product;
    EXPECT_EQ(stock->outline.shape, row.shape) << row.product;
    EXPECT_EQ(stock->labelsPerSheet(), row.labelsPerSheet) << row.product;
    const std::optional<SheetFormat> format = stock->sheetFormat();
    ASSERT_TRUE(format) << row.product;
    SheetFormat expected = row.format;
    expected.Paper = QPageSize(row.paper);
    expected.Outline = stock->outline;
    EXPECT_EQ(*format, expected) << row.product << ": " << format->LeftMargin << ' '
                                 << format->TopMargin << ' ' << format->LabelWidth << ' '
                                 << format->LabelHeight << ' ' << format->ColumnGap << ' '
                                 << format->RowGap;
}

TEST(LabelStockFixtures, EveryShapeAndUnitBecomesItsSheetFormat) {
    const LabelStockCatalogue catalogue = systemFixtures();
    // A30 fits Letter across: 225 + 3 x 3780 + 2 x 225 = 12015 twips, within 12240. Each count is
    // rows x columns, for example 6 x 3 = 18 for E8.
    const StockRow rows[] = {
        {"Acme", "A30", QPageSize::Letter, LabelShape::RoundedRectangle,
         sheet(true, 225, 720, 3780, 1440, 10, 3, 225, 0), 30},
        {"Acme", "M14", QPageSize::A4, LabelShape::Rectangle,
         sheet(false, 264, 859, 5618, 2160, 7, 2, 142, 0), 14},
        {"Acme", "R6", QPageSize::Letter, LabelShape::Round,
         sheet(true, 922, 698, 4770, 4770, 3, 2, 855, 68), 6},
        {"Acme", "E8", QPageSize::A4, LabelShape::Ellipse,
         sheet(false, 567, 850, 3402, 2268, 6, 3, 283, 283), 18},
        {"Acme", "CD2", QPageSize::A4, LabelShape::Cd,
         sheet(false, 2636, 1247, 6633, 6633, 2, 1, 0, 1134), 2},
    };
    for (const StockRow& row : rows)
        expectStock(catalogue, row);
    // Lookup ignores case, since "acme" and "a30" find the A30 stock.
    EXPECT_EQ(catalogue.find(QStringLiteral("acme"), QStringLiteral("a30"))->outline.cornerRadius,
              90);
    EXPECT_EQ(catalogue.find(QStringLiteral("Acme"), QStringLiteral("CD2"))->outline.holeRadius,
              499);
    EXPECT_EQ(catalogue.find(QStringLiteral("Acme"), QStringLiteral("A30"))->categories,
              QStringList({QStringLiteral("label"), QStringLiteral("mail")}));
}

TEST(LabelStockFixtures, EquivalentsTakeTheirStockAndKeepTheirNumber) {
    const LabelStockCatalogue catalogue = systemFixtures();
    const LabelStock* original = catalogue.find(QStringLiteral("Acme"), QStringLiteral("A30"));
    // Each equivalent keeps its own product name but takes A30's sheet format and description.
    for (const char* product : {"A30-B", "A30-C", "5160"}) {
        const LabelStock* stock =
            catalogue.find(QStringLiteral("Acme"), QString::fromLatin1(product));
        ASSERT_NE(stock, nullptr) << product;
        EXPECT_TRUE(stock->usable()) << product;
        EXPECT_EQ(stock->product, QString::fromLatin1(product));
        EXPECT_EQ(stock->equivalentOf, QStringLiteral("A30"));
        EXPECT_EQ(stock->sheetFormat(), original->sheetFormat()) << product;
        EXPECT_EQ(stock->description, QStringLiteral("Address Labels"));
    }
    // LOST names an equivalent that is not in the catalogue. It stays listed but unusable, with
    // the missing name in its reason and no sheet format.
    const LabelStock* lost = catalogue.find(QStringLiteral("Acme"), QStringLiteral("LOST"));
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->usable());
    EXPECT_TRUE(lost->unusableReason.contains(QStringLiteral("NOWHERE")));
    EXPECT_FALSE(lost->sheetFormat());
}

TEST(LabelStockFixtures, AStockOfSeveralGridsIsListedWithItsReason) {
    const LabelStockCatalogue catalogue = systemFixtures();
    const LabelStock* mixed = catalogue.find(QStringLiteral("Acme"), QStringLiteral("MIX"));
    ASSERT_NE(mixed, nullptr);
    EXPECT_FALSE(mixed->usable());
    EXPECT_EQ(mixed->unusableReason,
              QStringLiteral("its labels lie in 2 grids, and a sheet format holds one grid"));
    // The count still covers the labels of both grids, although no sheet format is given.
    EXPECT_EQ(mixed->labelsPerSheet(), 5);
    EXPECT_FALSE(mixed->sheetFormat());
    EXPECT_TRUE(LabelStockCatalogue::listLine(*mixed).contains(QStringLiteral("cannot be chosen")));
}

TEST(LabelStockFixtures, ARollStockCarriesItsOwnPaperSize) {
    const LabelStockCatalogue catalogue = systemFixtures();
    const LabelStock* roll = catalogue.find(QStringLiteral("Acme"), QStringLiteral("ROLL"));
    ASSERT_NE(roll, nullptr);
    // A roll's size is not a named paper, so it becomes a custom page of about 3515 x 5669 twips,
    // measured in millimetres.
    EXPECT_EQ(roll->paper.id(), QPageSize::Custom);
    const QSizeF paper = PaperSizes::twipsOf(roll->paper);
    EXPECT_NEAR(paper.width(), 3515, 1);
    EXPECT_NEAR(paper.height(), 5669, 1);
    EXPECT_FALSE(roll->inInches());
}

TEST(LabelStockFixtures, AFaultyFileKeepsWhatCameBeforeTheFaultAndIsReported) {
    const LabelStockCatalogue catalogue = systemFixtures();
    // The stock before the fault in the broken file is kept and the one after it is dropped.
    // Exactly one problem is reported, naming the file and a line.
    EXPECT_NE(catalogue.find(QStringLiteral("Broken"), QStringLiteral("ONE")), nullptr);
    EXPECT_EQ(catalogue.find(QStringLiteral("Broken"), QStringLiteral("TWO")), nullptr);
    ASSERT_EQ(catalogue.problems().size(), 1);
    EXPECT_TRUE(catalogue.problems().front().contains(QStringLiteral("broken-templates.xml")));
    EXPECT_TRUE(catalogue.problems().front().contains(QStringLiteral("line ")));
}

TEST(LabelStockFixtures, TheUsersOwnStocksComeBeforeTheCatalogues) {
    LabelStockCatalogue catalogue;
    // Folders are read in the order given, and an earlier folder's stock shadows the same maker
    // and product in a later one.
    catalogue.readFolders(
        {fixtures + QStringLiteral("/user"), fixtures + QStringLiteral("/system")});
    const LabelStock* own = catalogue.find(QStringLiteral("Acme"), QStringLiteral("M14"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->description, QStringLiteral("My own measurement"));
    // The paper sizes of a later folder serve the stocks of an earlier one.
    EXPECT_EQ(own->paper.id(), QPageSize::A4);
    EXPECT_EQ(catalogue.categories().size(), 2);
}

TEST(LabelStockFixtures, ProductNumbersFindEveryMakersStock) {
    const LabelStockCatalogue catalogue = systemFixtures();
    // A bare number matches the stocks of every maker, here two. A maker name before the number,
    // in any case and with extra spaces, narrows the result to that maker.
    EXPECT_EQ(catalogue.byNumber(QStringLiteral("5160")).size(), 2u);
    const auto acme = catalogue.byNumber(QStringLiteral("  acme   5160 "));
    ASSERT_EQ(acme.size(), 1u);
    EXPECT_EQ(acme.front()->maker, QStringLiteral("Acme"));
    EXPECT_TRUE(catalogue.byNumber(QStringLiteral("9999")).empty());
}

TEST(LabelStockFixtures, SearchMatchesEveryWordInAnyField) {
    const LabelStockCatalogue catalogue = systemFixtures();
    // A stock is found only if every word matches one of its fields, in any case. An empty query
    // finds every stock.
    const auto titles = [&](const QString& words) {
        QStringList found;
        for (const LabelStock* stock : catalogue.search(words))
            found << stock->title();
        return found;
    };
    EXPECT_EQ(titles(QStringLiteral("oval")), QStringList{QStringLiteral("Acme E8")});
    EXPECT_EQ(titles(QStringLiteral("2.625 x 1 in")).size(), 4); // A30, its three equivalents
    EXPECT_EQ(titles(QStringLiteral("ACME cd")), QStringList{QStringLiteral("Acme CD2")});
    EXPECT_EQ(titles(QStringLiteral("brand 5160")), QStringList{QStringLiteral("Brand B 5160")});
    EXPECT_EQ(titles(QString()).size(), int(catalogue.stocks().size()));
}

TEST(LabelStockCatalogue, DataFoldersFollowXdgDataDirs) {
    // Each entry of XDG_DATA_DIRS gets libglabels-3.0/templates appended, with a trailing slash
    // dropped. An empty value falls back to /usr/local/share and /usr/share. The variable is unset
    // at the end so later tests see the real environment; the EXPECTs do not stop the test early.
    qputenv("XDG_DATA_DIRS", "/opt/a:/opt/b/");
    EXPECT_EQ(LabelStockCatalogue::systemFolders(),
              QStringList({QStringLiteral("/opt/a/libglabels-3.0/templates"),
                           QStringLiteral("/opt/b/libglabels-3.0/templates")}));
    qputenv("XDG_DATA_DIRS", "");
    EXPECT_EQ(LabelStockCatalogue::systemFolders(),
              QStringList({QStringLiteral("/usr/local/share/libglabels-3.0/templates"),
                           QStringLiteral("/usr/share/libglabels-3.0/templates")}));
    qunsetenv("XDG_DATA_DIRS");
}

// The catalogue as Debian's glabels-data installs it.
LabelStockCatalogue installedCatalogue() {
    LabelStockCatalogue catalogue;
    catalogue.readFolders({QStringLiteral("/usr/share/libglabels-3.0/templates")});
    return catalogue;
}

TEST(InstalledLabelStocks, CountsOfStocksEquivalentsAndMakers) {
    const LabelStockCatalogue catalogue = installedCatalogue();
    // Without the installed data this fails rather than skipping.
    ASSERT_FALSE(catalogue.empty()) << "glabels-data is not installed";
    EXPECT_TRUE(catalogue.problems().isEmpty()) << catalogue.problems().join(u'\n').toStdString();
    int equivalents = 0;
    int unusable = 0;
    std::set<QString> makers;
    for (const LabelStock& stock : catalogue.stocks()) {
        makers.insert(stock.maker.toLower());
        if (!stock.equivalentOf.isEmpty())
            ++equivalents;
        if (!stock.usable()) {
            ++unusable;
            // Only stocks of several grids are refused; every equivalent finds its stock.
            EXPECT_TRUE(stock.unusableReason.contains(QStringLiteral("grids")))
                << stock.title().toStdString() << ": " << stock.unusableReason.toStdString();
        } else {
            EXPECT_TRUE(stock.sheetFormat()) << stock.title().toStdString();
        }
    }
    // These are lower bounds, so a larger installed catalogue still passes.
    EXPECT_GE(catalogue.stocks().size(), 1400u);
    EXPECT_GE(equivalents, 550);
    EXPECT_GE(makers.size(), 30u);
    EXPECT_LT(unusable, 100);
    EXPECT_GE(catalogue.categories().size(), 10);
}

TEST(InstalledLabelStocks, WellKnownStocksMatchTheirNumbers) {
    const LabelStockCatalogue catalogue = installedCatalogue();
    const StockRow rows[] = {
        // 30-up address labels, 2 5/8 x 1 in, and its equivalent 8160.
        {"Avery", "5160", QPageSize::Letter, LabelShape::RoundedRectangle,
         sheet(true, 225, 720, 3780, 1440, 10, 3, 225, 0), 30},
        {"Avery", "8160", QPageSize::Letter, LabelShape::RoundedRectangle,
         sheet(true, 225, 720, 3780, 1440, 10, 3, 225, 0), 30},
        {"Avery", "5163", QPageSize::Letter, LabelShape::RoundedRectangle,
         sheet(true, 234, 720, 5760, 2880, 5, 2, 270, 0), 10},
        {"Avery", "5167", QPageSize::Letter, LabelShape::RoundedRectangle,
         sheet(true, 405, 720, 2520, 720, 20, 4, 450, 0), 80},
        {"Avery", "5371", QPageSize::Letter, LabelShape::Rectangle,
         sheet(true, 1080, 720, 5040, 2880, 5, 2, 0, 0), 10},
        {"Avery", "5195", QPageSize::Letter, LabelShape::Round,
         sheet(true, 922, 698, 4770, 4770, 3, 2, 855, 68), 6},
        {"Avery", "5194", QPageSize::Letter, LabelShape::Round,
         sheet(true, 302, 612, 3600, 3600, 4, 3, 360, 22), 12},
        {"Avery", "L7163", QPageSize::A4, LabelShape::RoundedRectangle,
         sheet(false, 190, 860, 5618, 2160, 7, 2, 222, 0), 14},
        {"Avery", "L7160", QPageSize::A4, LabelShape::RoundedRectangle,
         sheet(false, 424, 878, 3628, 2160, 7, 3, 116, 0), 21},
        {"Zweckform", "3475", QPageSize::A4, LabelShape::Rectangle,
         sheet(false, 0, 251, 3971, 2042, 8, 3, 0, 0), 24},
        {"Avery", "L7676", QPageSize::A4, LabelShape::Cd,
         sheet(false, 2636, 1247, 6633, 6633, 2, 1, 0, 1134), 2},
    };
    for (const StockRow& row : rows)
        expectStock(catalogue, row);
    EXPECT_EQ(catalogue.find(QStringLiteral("Avery"), QStringLiteral("8160"))->equivalentOf,
              QStringLiteral("5160"));
}

TEST(PaperSizes, FileTextNamesStandardPapersAndCustomSizes) {
    // A named paper is written by its name and a custom one as width x height in twips. Every
    // named paper reads back to itself, and the name matches in any case.
    EXPECT_EQ(PaperSizes::fileText(QPageSize(QPageSize::Letter)), QStringLiteral("Letter"));
    EXPECT_EQ(PaperSizes::fileText(QPageSize(QPageSize::A4)), QStringLiteral("A4"));
    const QPageSize roll = PaperSizes::fromTwips(3515, 5669);
    EXPECT_EQ(PaperSizes::fileText(roll), QStringLiteral("3515 x 5669"));
    for (const QPageSize& paper : PaperSizes::named())
        EXPECT_EQ(PaperSizes::fromFileText(PaperSizes::fileText(paper)), paper)
            << paper.key().toStdString();
    EXPECT_EQ(PaperSizes::fromFileText(QStringLiteral("3515 x 5669")), roll);
    EXPECT_EQ(PaperSizes::fromFileText(QStringLiteral("a4")), QPageSize(QPageSize::A4));
    // Empty text, a zero dimension and an unknown name read as no paper.
    EXPECT_EQ(PaperSizes::fromFileText(QString()), std::nullopt);
    EXPECT_EQ(PaperSizes::fromFileText(QStringLiteral("0 x 5")), std::nullopt);
    EXPECT_EQ(PaperSizes::fromFileText(QStringLiteral("wallpaper")), std::nullopt);
    // A size that is a standard paper is that paper.
    EXPECT_EQ(PaperSizes::fromTwips(12240, 15840).id(), QPageSize::Letter);
    EXPECT_EQ(PaperSizes::fromTwips(11906, 16838).id(), QPageSize::A4);
}

// Each standard format is made for a paper, and its labels fit on that paper, so a print run on
// it never warns that they may not.
TEST(StandardFormatPapers, EachFormatSetsAPaperItsLabelsFitOn) {
    // The paper expected follows from the object name, and every format not named here is on
    // Letter. Labels must fit from the left and top margins only. Business cards, for example,
    // need 1080 + 2 x 5040 = 11160 twips, within Letter's 12240.
    for (const StandardFormat& standard : standardFormats()) {
        SCOPED_TRACE(standard.objectName.toStdString());
        SheetFormat format;
        standard.applyTo(format);
        ASSERT_TRUE(format.Paper);
        EXPECT_EQ(format.Paper->id(), standard.objectName == u"mnuLetterA4" ? QPageSize::A4
                                      : standard.objectName == u"mnuLegal"  ? QPageSize::Legal
                                      : standard.objectName == u"mnuExecutive"
                                          ? QPageSize::ExecutiveStandard
                                          : QPageSize::Letter);
        const QSizeF paper = PaperSizes::twipsOf(*format.Paper);
        EXPECT_LE(format.LeftMargin + format.ColumnCount * format.LabelWidth +
                      (format.ColumnCount - 1) * format.ColumnGap,
                  paper.width());
        EXPECT_LE(format.TopMargin + format.RowCount * format.LabelHeight +
                      (format.RowCount - 1) * format.RowGap,
                  paper.height());
    }
}

} // namespace
