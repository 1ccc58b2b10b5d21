// The standard sheet formats.
#include "formats/StandardFormats.h"

namespace {

// Pads the caption on the right with the given count of blanks, because editorCaption keeps its
// trailing blanks as part of the text.
QString withBlanks(const char* utf8, int blanks) {
    return QString::fromUtf8(utf8) + QString(blanks, u' ');
}

} // namespace

// Margins, label size and the row and column counts are always overwritten. The gaps change only
// when the standard format gives one.
void StandardFormat::applyTo(SheetFormat& format) const {
    format.LeftMargin = LeftMargin;
    format.TopMargin = TopMargin;
    format.LabelWidth = LabelWidth;
    format.LabelHeight = LabelHeight;
    format.RowCount = RowCount;
    format.ColumnCount = ColumnCount;
    if (ColumnGap)
        format.ColumnGap = *ColumnGap;
    if (RowGap)
        format.RowGap = *RowGap;
    // The two unit flags are set as opposites, so each format leaves exactly one of them true.
    format.InchesFlag = inches;
    format.MillimetersFlag = !inches;
    // The paper is always set, so after this call printPaper() returns this paper rather than
    // falling back to the paper of the unit.
    format.Paper = QPageSize(paper);
    // Any outline the design had is cleared, because it belonged to the previous label size.
    format.Outline = {};
}

const std::vector<StandardFormat>& standardFormats() {
    // Fields follow StandardFormat's order: name, caption, left and top margin, label width and
    // height, rows, columns, column gap, row gap, inches, editor caption, then optionally
    // separatorBefore and paper. Lengths are in twips, so the business cards' 5040 x 2880 is 3.5 x
    // 2 inches. Entries that give no paper take Letter.
    static const std::vector<StandardFormat> formats{
        {"mnubuscards", QString::fromUtf8("&Business Cards (2'' x 3½'')"), 1080, 720, 5040, 2880, 5,
         2, 0, 0, true, withBlanks("Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)", 31)},
        {"mnuPostcards3", QString::fromUtf8("&Post Cards (3 ½'' x 6'')"), 1800, 720, 8640, 5040, 3,
         1, 0, 0, true, withBlanks("Form Editor (Post Cards 3½'' x 6'', 1 column, 3 r) ", 31)},
        {"mnuVerySmall", QString::fromUtf8("&Very Small Labels (½\" x 1¾\")"), 400, 720, 2520, 720,
         20, 4, 453, 0, true,
         withBlanks("Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) ", 31)},
        {"mnuSmallLabels", QString::fromUtf8("&Small Labels (1'' x 2 5/8'')"), 360, 720, 3780, 1440,
         10, 3, 240, 0, true,
         withBlanks("Form Editor (Small Labels 1'' x 2 5/8'',  3 c, 10 r) ", 31)},
        {"mnuMediumLabels", QString::fromUtf8("&Medium Labels (1 1/3'' x 4'')"), 360, 1200, 5760,
         1920, 7, 2, 180, 0, true,
         withBlanks("Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) ", 31)},
        {"mnuLargeLabels", QString::fromUtf8("&Large Labels (2'' x 4'')"), 360, 720, 5760, 2880, 5,
         2, 180, 0, true, withBlanks("Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) ", 31)},
        {"mnuDisketteLabels", QString::fromUtf8("&Diskette Face Labels (2'' x 2 2/3'' )"), 360, 720,
         3840, 2880, 5, 3, 144, 0, true,
         withBlanks("Form Editor (3.5 '' Diskette, 3 c, 5 r) ", 31)},
        {"mnuLetterA4", QString::fromUtf8("A&4 (297 mm x 210 mm)"), 360, 360, 11376, 16387, 1, 1,
         std::nullopt, std::nullopt, false,
         withBlanks("Form Editor  (A4 Letter Size 297 mm x 210 mm) ", 31), true, QPageSize::A4},
        {"mnuLetter", QString::fromUtf8("Le&tter (11\" x 8½\")"), 360, 360, 11520, 15120, 1, 1,
         std::nullopt, std::nullopt, true, withBlanks("Form Editor (Letter Size 11'' x 8½'')", 31)},
        {"mnuLegal", QString::fromUtf8("Le&gal (14\" x 8½\")"), 360, 360, 11520, 19440, 1, 1,
         std::nullopt, std::nullopt, true, withBlanks("Form Editor (Legal Letter 14'' x 8½'')", 31),
         false, QPageSize::Legal},
        {"mnuExecutive", QString::fromUtf8("&Executive (10½\" x 7¼\")"), 360, 360, 9720, 14400, 1,
         1, std::nullopt, std::nullopt, true,
         withBlanks("Form Editor (Executive Letter 10½'' x 7¼'')", 30), false,
         QPageSize::ExecutiveStandard},
    };
    // The list is built once, on the first call, so the pointers that standardFormat returns stay
    // valid for the program's life.
    return formats;
}

// A linear search by exact, case-sensitive name. The first entry whose name matches wins.
const StandardFormat* standardFormat(const QString& objectName) {
    for (const StandardFormat& format : standardFormats())
        if (format.objectName == objectName)
            return &format;
    return nullptr;
}
