/*
 * Tests reading import records, splitting them into fields, expanding [n] field references,
 * building printed label and rotated text from *Import* and *Numbering* markers, naming image
 * fields, and counting serial numbers. The helpers turn bytes or a device into the raw records
 * MergeRecordReader returns. They also convert between a record and the ImportFieldArray whose
 * slot 0 stays empty and whose fields start at slot 1. Cases that expect a reading error drive the
 * reader directly, because the records helper demands an empty error.
 */
#include "PipeDevice.h"
#include "StraddlingImportFile.h"
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"
#include "merge/PlaceholderText.h"
#include "merge/PrintedText.h"
#include "merge/SerialNumber.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Reads raw records, with quotes and separators kept, until atEnd, and fails the test on any
// reading error.
QStringList records(QIODevice& device) {
    MergeRecordReader reader(device);
    QStringList found;
    while (!reader.atEnd())
        found << reader.ReadMergeRecord();
    EXPECT_EQ(reader.error(), "");
    return found;
}

QStringList records(const QByteArray& bytes) {
    // QBuffer needs a non-const QByteArray, so the bytes are copied.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return records(buffer);
}

QStringList split(const QString& record) {
    ImportFieldArray fields;
    // Every slot starts as "stale", so any slot that SplitMergeRecord does not set to a field must
    // be emptied by it.
    fields.fill("stale");
    SplitMergeRecord(record, fields);
    EXPECT_TRUE(fields[0].isEmpty());
    QStringList found;
    // Only fields up to the last non-empty one are returned. "a,,c" keeps its empty middle field,
    // but trailing empty fields and an empty record give nothing.
    qsizetype last = 0;
    for (qsizetype i = 1; i < qsizetype(fields.size()); ++i)
        if (!fields[i].isEmpty())
            last = i;
    for (qsizetype i = 1; i <= last; ++i)
        found << fields[i];
    return found;
}

ImportFieldArray fieldsOf(const QStringList& values) {
    ImportFieldArray fields;
    // Value i goes to slot i + 1, and slots not given a value stay empty.
    for (qsizetype i = 0; i < values.size(); ++i)
        fields[i + 1] = values[i];
    return fields;
}

} // namespace

TEST(MergeRecordReader, RecordsEndAsTheirLastFieldSays) {
    struct Case {
        const char* name;
        QByteArray file;
        QStringList expected;
    };
    // A line end ends a record unless the record's last field is a quoted field still open, as in
    // "line one". CR, LF and CR LF all end lines. The final empty line is no record, but empty
    // lines before it are empty records. An unclosed quote at the end of input returns what was
    // read.
    const Case cases[] = {
        {"all quoted, CR LF", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", {"\"a\",\"b\"", "\"c\",\"d\""}},
        {"quoted field over two lines",
         "\"Jo\",\"12 Main St\r\nApt 4\",\"NY\"\r\n\"x\"\r\n",
         {"\"Jo\",\"12 Main St\r\nApt 4\",\"NY\"", "\"x\""}},
        {"open quoted last field goes on",
         "\"a\",\"line one\r\nline two\"\r\n",
         {"\"a\",\"line one\r\nline two\""}},
        {"unquoted last field ends the record",
         "Jo,Main St,NY\r\nAl,Elm St,LA\r\n",
         {"Jo,Main St,NY", "Al,Elm St,LA"}},
        {"quoted then unquoted", "\"Jo\",NY\r\n\"Al\",LA", {"\"Jo\",NY", "\"Al\",LA"}},
        {"LF alone", "a,b\nc,d\n", {"a,b", "c,d"}},
        {"CR alone", "a,b\rc,d\r", {"a,b", "c,d"}},
        {"final empty line is no record", "\"a\"\r\n\"b\"\r\n\r\n", {"\"a\"", "\"b\""}},
        {"inner empty lines are empty records", "a\r\n\r\n\r\nb\r\n\r\n", {"a", "", "", "b"}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {}},
        {"unclosed quote at the end", "\"a\",\"open\r\nmore", {"\"a\",\"open\r\nmore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(records(c.file), c.expected);
    }
}

TEST(MergeRecordReader, ReadsWindows1252AndUtf8) {
    // Bytes that are not valid UTF-8 read as Windows-1252, and valid UTF-8 reads as UTF-8.
    EXPECT_EQ(records("M\xfcller,K\xf6ln\r\n"), QStringList{QString::fromUtf8("Müller,Köln")});
    EXPECT_EQ(records("M\xc3\xbcller,K\xc3\xb6ln\r\n"),
              QStringList{QString::fromUtf8("Müller,Köln")});
    // The UTF-8 mark is removed and not kept as part of the first record.
    EXPECT_EQ(records("\xef\xbb\xbf\"\xe2\x82\xac 5\"\r\n"),
              QStringList{QString::fromUtf8("\"€ 5\"")});
}

TEST(MergeRecordReader, RecordsWhoseLineEndsStraddleEveryReadAreReadOnceInOrder) {
    const StraddlingImportFile file;
    // The loop checks that the file puts a CR as the last byte before every 64 KiB boundary and
    // the LF as the first byte after it.
    for (qsizetype boundary = 64 * 1024; boundary < file.bytes.size(); boundary += 64 * 1024)
        ASSERT_EQ(file.bytes.mid(boundary - 1, 2), "\r\n") << boundary;
    QStringList names;
    for (const QString& record : records(file.bytes))
        names << record.section(u'"', 1, 1);
    EXPECT_EQ(names, file.names);
}

TEST(MergeRecordReader, ReadsAPipeWhole) {
    PipeDevice pipe("\"M\xc3\xbcller\",\"K\xc3\xb6ln\"\r\n\"Jo\",\"Oslo\"\r\n", 5);
    EXPECT_EQ(records(pipe),
              (QStringList{QString::fromUtf8("\"Müller\",\"Köln\""), "\"Jo\",\"Oslo\""}));
}

TEST(MergeRecordReader, InputThatNeverEndsARecordEndsTheReadingAtOnceWithAReason) {
    struct Case {
        const char* name;
        QByteArray once;
        QByteArray forEver;
        QStringList expected;
        QString error;
    };
    const Case cases[] = {
        {"no line end (/dev/zero)",
         "",
         QByteArray(1, '\0'),
         {},
         "line 1 is longer than 1048576 bytes"},
        {"a record after good ones",
         "\"a\"\r\n\"b\"\r\n",
         QByteArray(1, '\0'),
         {"\"a\"", "\"b\""},
         "line 3 is longer than 1048576 bytes"},
        {"a quoted field that never closes",
         "\"a\"\r\n\"b\",\"open\r\n",
         "more\r\n",
         {"\"a\""},
         "record 2 is longer than 1048576 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases treat the forEver bytes as repeating without end after the once bytes.
        PipeDevice input(c.once, 4096, c.forEver);
        MergeRecordReader reader(input);
        QStringList found;
        while (!reader.atEnd())
            found << reader.ReadMergeRecord();
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(reader.error(), c.error);
        // Once the reading has stopped, any further ReadMergeRecord gives an empty record.
        EXPECT_EQ(reader.ReadMergeRecord(), "");
        // Reading must stop near the limit, within 2 MiB of input, instead of draining the endless
        // source.
        EXPECT_LE(input.bytesRead(), 2 * 1024 * 1024) << "read on past the limit";
    }
}

TEST(SplitMergeRecord, SplitsQuotedAndPlainFields) {
    struct Case {
        QString record;
        QStringList fields;
    };
    // A quote inside a quoted field that is not followed by a comma stays as text ("say \"hi\"
    // now"). An unclosed quote takes the rest of the record.
    const Case cases[] = {
        {"\"a\",\"b\",\"c\"", {"a", "b", "c"}},
        {"a,b,c", {"a", "b", "c"}},
        {"\"a, with comma\",b", {"a, with comma", "b"}},
        {"\"a\",\"\",\"c\"", {"a", "", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"\"line one\r\nline two\",x", {"line one\r\nline two", "x"}},
        {"\"say \"hi\" now\",x", {"say \"hi\" now", "x"}},
        {"\"unclosed", {"unclosed"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        EXPECT_EQ(split(c.record), c.fields);
    }
}

TEST(SplitMergeRecord, StoresAtMostSixtyFieldsAndEmptiesTheRest) {
    QStringList many;
    for (int i = 1; i <= 70; ++i)
        many << QString::number(i);
    ImportFieldArray fields;
    // Of 70 fields only slots up to 60 are filled.
    SplitMergeRecord(many.join(','), fields);
    EXPECT_EQ(fields[60], "60");
    // Splitting a shorter record into the same array empties the slots left from the longer one,
    // slot 60 among them.
    SplitMergeRecord("x", fields);
    EXPECT_EQ(fields[1], "x");
    EXPECT_TRUE(fields[2].isEmpty());
    EXPECT_TRUE(fields[60].isEmpty());
}

TEST(ExpandFieldReferences, ReplacesReferencesAndEndsForEveryInput) {
    const ImportFieldArray fields = fieldsOf({"Ann", "", "Oslo", "[1]", "[5]", "[6][6]"});
    struct Case {
        QString text;
        QString expected;
    };
    // Slot 0 and slot 59 are empty, so [0] and [59] print nothing. A number too big for any
    // integer also prints nothing, spaces inside the brackets are allowed, and stray brackets stay
    // as they are.
    const Case cases[] = {
        {"[1]\r\n[3]", "Ann\r\nOslo"},
        {"Dear [1]!", "Dear Ann!"},
        {"[0]", ""},
        {"[59]", ""},
        {"[999999999999999999999]", ""},
        {"[x] [1]", "[x] Ann"}, // a malformed reference stays as it stands
        {"] [1", "] [1"},
        {"[", "["},
        {"[ 3 ]", "Oslo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ExpandFieldReferences(c.text, fields), c.expected);
    }
}

TEST(ExpandFieldReferences, ImportedTextPrintsAsItStands) {
    struct Case {
        QStringList record;
        QString text;
        QString expected;
    };
    // Text put in for a reference is not searched again. A field holding "[2]" prints "[2]", and
    // "a [" next to "] b" does not form a new reference.
    const Case cases[] = {
        {{"[2]", "Oslo"}, "[1]", "[2]"},
        {{"[1]", "Oslo"}, "[1]\r\n[2]", "[1]\r\nOslo"},
        {{"Ann", "", "Oslo", "[1]"}, "[4]", "[1]"},
        {{"[5]", "", "", "", "[5]"}, "[5] [1]", "[5] [5]"},
        {{"[2][2]", "x"}, "[1]", "[2][2]"},
        {{"a [", "] b"}, "[1][2]", "a [] b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ExpandFieldReferences(c.text, fieldsOf(c.record)), c.expected);
    }
}

TEST(ExpandFieldReferences, AReferenceThatWouldMakeTheTextTooLongStaysAsItStands) {
    const QString big(longestMergeText - 10, u'x');
    const ImportFieldArray fields = fieldsOf({big, "short"});
    // big has longestMergeText - 10 characters. The second [1] would pass the limit, so it stays
    // as typed, while [2] still fits: (L - 10) + 1 + 3 + 1 + 5 = L characters, exactly the limit.
    EXPECT_EQ(ExpandFieldReferences("[1] [1] [2]", fields), big + " [1] short");
}

TEST(PrintedText, ImportPlaceholdersDropBlankLinesLeftByEmptyFields) {
    const ImportFieldArray fields = fieldsOf({"Ann", "", "Oslo"});
    // The line of the empty field [2] goes between Ann and Oslo. In the next case, though, an
    // empty first line keeps its line break ("\r\nAnn"), and the marker matches in capitals too.
    EXPECT_EQ(labelPrintedText("*Import*[1]\r\n[2]\r\n[3]", fields, 0).text, "Ann\r\nOslo");
    EXPECT_EQ(labelPrintedText("*IMPORT*[2]\r\n[1]", fields, 0).text, "\r\nAnn");
    // A marker with no text after it prints as it stands and counts as not merged.
    EXPECT_EQ(labelPrintedText("*Import*", fields, 0).text, "*Import*");
    EXPECT_FALSE(labelPrintedText("*Import*", fields, 0).merged);
    EXPECT_EQ(labelPrintedText("Name [1]", fields, 0).text, "Name [1]");
    // The third argument is added to the number after *Numbering*: 100 + 4 = 104.
    EXPECT_EQ(labelPrintedText("*Numbering* 100", fields, 4).text, "104");
    // Rotated text: the marker may stand anywhere, blank lines stay.
    EXPECT_EQ(rotatedPrintedText(" *Import*[1]\r\n[2]\r\n[3] ", fields, 0).text, "Ann\r\n\r\nOslo");
    // Rotated text is trimmed of outer spaces before the marker is looked for: A09 + 2 = A11.
    EXPECT_EQ(rotatedPrintedText(" *Numbering* A09 ", fields, 2).text, "A11");
    const PrintedText plain = rotatedPrintedText("Plain", fields, 0);
    EXPECT_EQ(plain.text, "Plain");
    EXPECT_FALSE(plain.merged);
}

TEST(PrintedText, ThePlaceholdersTheEditorWritesPrintTheirFieldsAndNumbers) {
    const ImportFieldArray fields = fieldsOf({"Ann", "", "Oslo"});
    // The texts that PlaceholderText builds must be read back by these functions: fields 1 and 3
    // on two lines, AA0001XX + 2 = AA0003XX, and image 4 names field 4.
    EXPECT_EQ(labelPrintedText(PlaceholderText::mergeText({1, 3}), fields, 0).text, "Ann\r\nOslo");
    EXPECT_EQ(rotatedPrintedText(u' ' + PlaceholderText::mergeText({3}) + u' ', fields, 0).text,
              "Oslo");
    EXPECT_EQ(labelPrintedText(PlaceholderText::numberingText("AA0001XX"), fields, 2).text,
              "AA0003XX");
    EXPECT_EQ(imageFieldNumber(PlaceholderText::imageName(4)), 4);
}

TEST(PrintedText, ImagePlaceholdersNameAFieldFrom0To60OrNone) {
    // 61 stands for a marker whose number is outside 0 to 60 or not a whole number. -1 stands for
    // a name with no marker at all.
    constexpr int noField = 61;
    struct Case {
        QString fileName;
        int field;
    };
    const Case cases[] = {
        {"*Import*[4]", 4},
        {"*IMPORT*[60]", 60},
        {"*Import*[0]", 0},
        {"*Import*[61]", noField},
        {"*Import*[444444444444]", noField},
        {"*Import*[-3]", noField},
        {"*Import*[1e30]", noField},
        {"/home/pic.png", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        EXPECT_EQ(imageFieldNumber(c.fileName), c.field);
    }
}

TEST(SerialNumberText, CountsTheLastRunOfDigits) {
    struct Case {
        QString start;
        qint64 offset;
        QString expected;
    };
    // Digits after other text that start with a zero keep their width and wrap: A09 + 91 = 100
    // prints A00, and AA0001XX + 39999 prints AA0000XX. Without a leading zero the run grows: A99
    // + 1 = A100. Text that is a whole number, once spaces and a plus sign are dropped, keeps its
    // zero-padded width only as a minimum (0001 + 9999 = 10000), and decimals count their whole
    // part (0.5 + 1 = 1.5). Large positive integers stay exact. A negative number beyond 64 bits,
    // or a decimal plus a huge offset, prints in exponent form. No digits, or a negative offset,
    // gives an empty result.
    const Case cases[] = {
        {"AA0001XX", 0, "AA0001XX"},
        {"AA0001XX", 1, "AA0002XX"},
        {"AA0001XX", 2, "AA0003XX"},
        {"A09", 0, "A09"},
        {"A09", 1, "A10"},
        {"A09", 90, "A99"},
        {"A09", 91, "A00"},
        {"A99", 0, "A99"},
        {"A99", 1, "A100"},
        // Leading zeros of a number are digit places; the number outgrows them.
        {"0001", 0, "0001"},
        {"0001", 2, "0003"},
        {"0001", 299, "0300"},
        {"0001", 9998, "9999"},
        {"0001", 9999, "10000"},
        {" 0001", 1, "0002"},
        {"0001 ", 1, "0002"},
        {" 0001 ", 299, "0300"},
        {"+0001", 1, "0002"},
        {"00", 5, "05"},
        {"0", 5, "5"},
        {"-0005", 2, "-0003"},
        {"0.5", 1, "1.5"},
        {"12AB34", 0, "12AB34"},
        {"12AB34", 1, "12AB35"},
        {"100", 10, "110"},
        {"123", 0, "123"},
        {"AA", 3, ""},
        {"", 0, ""},
        {"1.5", 1, "2.5"},
        {"-5", 2, "-3"},
        {"INV-007", 3, "INV-010"},
        {"100", 32767, "32867"},
        {"100", 32768, "32868"},
        {"A1", 299999, "A300000"},
        {"AA0001XX", 39999, "AA0000XX"}, // the width stays, the leading digits go
        {"9223372036854775807", 1, "9223372036854775808"},
        {"99999999999999999999", 1, "100000000000000000000"},
        {"X99999999999999999999", 1, "X100000000000000000000"},
        {"X0999999999999999", 1, "X1000000000000000"},
        {"X0000000000000001", 2, "X0000000000000003"},
        {"-9223372036854775808", 5, "-9223372036854775803"},
        {"-99999999999999999999", 1, "-1e+20"},
        {"1.5", 9223372036854775807, "9.22337203685478e+18"},
        {"100", 9223372036854775807, "9223372036854775907"},
        {"A09", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + " + " + QString::number(c.offset)).toStdString());
        EXPECT_EQ(SerialNumberText(c.start, c.offset), c.expected);
    }
}
