// Texts that shrink or wrap to their boxes: thirty names of every length printed from a
// spreadsheet on a 30-up sheet all land inside their labels, the short ones at the design's
// size; a long name wraps into two lines; the run names once the records whose text was cut.
#include "PdfInspection.h"
#include "RunFixture.h"

#include "print/PdfSurface.h"
#include "render/LabelTextFit.h"

#include <QTemporaryDir>
#include <map>

namespace {

class TextFitTest : public RunFixture {
protected:
    // A text of one field that shrinks to a one-line box across the label.
    LabelPart& addShrinkingName() {
        LabelPart& name = addText("*Import*[1]", 90, 300);
        name.FontSize = 14;
        name.AutoSize = false;
        name.ShrinkToFit = true;
        name.Width = 3600;
        name.Height = 400;
        return name;
    }

    // Names of 5 to 60 characters, as long names of people and firms run.
    static QStringList thirtyNames() {
        const QString source = QStringLiteral(
            "Bartholomew Montgomery-Fitzgerald III of Wolverhampton and Featherstonehaugh");
        QStringList names;
        for (int i = 0; i < 30; ++i) {
            QString name = source.left(5 + (i * 55 + 14) / 29).trimmed();
            names << name;
        }
        return names;
    }

    QString importFile(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The run's messages about texts cut at their boxes (the 30-up stock's right column also
    // reaches into the border a printer cannot print on, which the run says too).
    QStringList cutReports() const {
        return prompts.messages().filter(QStringLiteral("does not fit its box"));
    }

    QTemporaryDir dir;
};

struct Word {
    QString text;
    QRectF box; // points from the paper's top left corner
};

std::vector<Word> wordsOf(const QString& pdf) {
    const QString html =
        QString::fromUtf8(PdfInspection::runTool("pdftotext", {"-bbox", pdf, "-"}));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

} // namespace

TEST_F(TextFitTest, ThirtyNamesOfEveryLengthShrinkInsideTheirLabels) {
    const QStringList names = thirtyNames();
    ASSERT_EQ(names.first().size(), 5);
    ASSERT_EQ(names.last().size(), 60);
    view.importFile = importFile("names.csv", "name\r\n" + names.join("\r\n").toUtf8() + "\r\n");
    const LabelPart& name = addShrinkingName();
    const QString pdf = dir.filePath("names.pdf");
    {
        PdfSurface surface(pdf, QPageSize(QPageSize::Letter));
        ASSERT_EQ(PrintRun(design, state, view, prompts).run(surface), PrintRun::Outcome::Printed);
        EXPECT_EQ(surface.pagesBegun(), 1) << "thirty names, one sheet";
    }
    EXPECT_TRUE(cutReports().isEmpty()) << cutReports().join("|").toStdString();

    // Every word lies inside the text's box on its label, a tenth of a millimetre aside for
    // the outline of the glyphs.
    const SheetFormat& f = design.SheetFormat;
    const double points = 72.0 / 1440;
    const double slack = 0.3;
    std::map<int, QStringList> printed;
    std::map<int, double> heights;
    for (const Word& word : wordsOf(pdf)) {
        const QPointF centre = word.box.center() / points;
        const int column = int((centre.x() - f.LeftMargin) / (f.LabelWidth + f.ColumnGap));
        const int row = int((centre.y() - f.TopMargin) / (f.LabelHeight + f.RowGap));
        const int r = row * 3 + column;
        const QRectF box =
            QRectF(f.LeftMargin + column * double(f.LabelWidth + f.ColumnGap) + name.Left,
                   f.TopMargin + row * double(f.LabelHeight + f.RowGap) + name.Top, name.Width,
                   name.Height);
        const QRectF inPoints(box.topLeft() * points, box.size() * points);
        SCOPED_TRACE(word.text.toStdString() + " on label " + std::to_string(r + 1));
        EXPECT_GE(word.box.left(), inPoints.left() - slack);
        EXPECT_LE(word.box.right(), inPoints.right() + slack);
        EXPECT_GE(word.box.top(), inPoints.top() - slack);
        EXPECT_LE(word.box.bottom(), inPoints.bottom() + slack);
        printed[r] << word.text;
        heights[r] = word.box.height();
    }
    ASSERT_EQ(printed.size(), 30u);
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(printed[r].join(' '), names[r]) << "every word of every name printed";
    // The short names print at the design's size, the long ones smaller.
    for (int r = 0; r < 30; ++r) {
        const LabelTextFit fit = LabelTextFit::of(name, names[r]);
        EXPECT_TRUE(fit.fits) << names[r].toStdString();
        if (names[r].size() <= 20) {
            EXPECT_EQ(fit.points, 14) << names[r].toStdString();
            EXPECT_NEAR(heights[r], heights[0], 0.05);
        }
    }
    EXPECT_LT(LabelTextFit::of(name, names.last()).points, 10);
    EXPECT_LT(heights[29], heights[0] * 0.75);
}

TEST_F(TextFitTest, ALongNameWrapsIntoTwoLinesOfTheBox) {
    view.importFile = importFile("names.txt", "\"Bartholomew Montgomery-Fitzgerald III\"\r\n");
    LabelPart& name = addText("*Import*[1]", 120, 120);
    name.FontSize = 10;
    name.AutoSize = false;
    name.WordWrap = true;
    name.Width = 2400;
    name.Height = 560;
    name.Alignment = 2;
    run();
    const auto texts = surface.callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Bartholomew");
    EXPECT_EQ(texts[1].text, "Montgomery-Fitzgerald III");
    EXPECT_EQ(texts[0].fontSize, 10);
    EXPECT_GT(texts[1].rect.top(), texts[0].rect.top());
    // Centred across the box, cut at it, and the same on every label.
    const LabelTextFit fit = LabelTextFit::of(name, "Bartholomew Montgomery-Fitzgerald III");
    ASSERT_EQ(fit.lines.size(), 2u);
    EXPECT_TRUE(fit.fits);
    const QPointF corner = texts[0].rect.topLeft() - fit.lines[0].offset;
    EXPECT_NEAR(texts[1].rect.left() - corner.x(), fit.lines[1].offset.x(), 1e-6);
    EXPECT_NEAR(texts[1].rect.top() - corner.y(), fit.lines[1].offset.y(), 1e-6);
    EXPECT_GT(fit.lines[0].offset.x(), 0);
    ASSERT_TRUE(texts[0].clip);
    EXPECT_EQ(*texts[0].clip, QRectF(corner, QSizeF(2400, 560)));
    EXPECT_TRUE(cutReports().isEmpty());
}

TEST_F(TextFitTest, TheRunNamesOnceTheRecordsWhoseTextWasCut) {
    const QByteArray longName = "\"Bartholomew Montgomery-Fitzgerald III of Wolverhampton\"\r\n";
    const struct {
        const char* records; // the records chosen, empty for all
        int count;
        std::vector<int> longNames;
        QString message;
    } rows[] = {
        {"",
         30,
         {12, 20},
         "Record 12: the text of object 3 does not fit its box.\r\n"
         "Record 20: the text of object 3 does not fit its box.\r\n"
         "They were printed cut at their boxes."},
        // Records are named by their place in the file, whichever are chosen.
        {"12-20",
         30,
         {12, 20},
         "Record 12: the text of object 3 does not fit its box.\r\n"
         "Record 20: the text of object 3 does not fit its box.\r\n"
         "They were printed cut at their boxes."},
        // Many: the first ten, and how many more.
        {"", 90, {}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.records);
        QByteArray content;
        for (int record = 1; record <= row.count; ++record) {
            const bool isLong = row.longNames.empty() ||
                                std::count(row.longNames.begin(), row.longNames.end(), record);
            content += isLong ? longName : QByteArray("\"Ann\"\r\n");
        }
        view.importFile = importFile("names.txt", content);
        view.sheetCount = "...";
        state.Import.records = *RecordSelection::parse(QString::fromLatin1(row.records));
        design.clear();
        addText("*Numbering* 1", 2900, 60);
        addText("fixed", 2900, 600);
        LabelPart& name = addShrinkingName();
        name.Width = 1200;
        prompts.shown.clear();
        run();
        const QStringList messages = cutReports();
        ASSERT_EQ(messages.size(), 1) << "one message for the whole run";
        if (!row.message.isEmpty()) {
            EXPECT_EQ(messages[0], row.message);
            continue;
        }
        const QStringList lines = messages[0].split("\r\n");
        ASSERT_EQ(lines.size(), 12);
        EXPECT_EQ(lines[0], "Record 1: the text of object 3 does not fit its box.");
        EXPECT_EQ(lines[9], "Record 10: the text of object 3 does not fit its box.");
        EXPECT_EQ(lines[10], "80 more texts do not fit their boxes.");
        EXPECT_EQ(lines[11], "They were printed cut at their boxes.");
    }
}

TEST_F(TextFitTest, LinesEndAtCrLfAtCrAloneAndAtLfAlone) {
    LabelPart label;
    label.WordWrap = true;
    label.Width = 5000;
    label.Height = 5000;
    const LabelTextFit fit = LabelTextFit::of(label, "one\r\ntwo\rthree\nfour\r\n\r\nsix");
    QStringList lines;
    for (const LabelTextFit::Line& line : fit.lines)
        lines << line.text;
    EXPECT_EQ(lines, QStringList({"one", "two", "three", "four", "", "six"}));
    EXPECT_TRUE(fit.fits);
}
