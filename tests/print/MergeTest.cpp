/*
 * Checks the mail-merge path in the order it is used. MergeRecordReader splits a byte stream into
 * records, and SplitMergeRecord splits a record into fields numbered from 1. ExpandFieldReferences
 * replaces "[n]" references, and labelPrintedText and rotatedPrintedText apply the *Import* and
 * *Numbering* markers. SerialNumberText counts on from a start text.
 */
#include "print/MergeFields.h"
#include "print/MergeRecordReader.h"
#include "print/PrintedText.h"
#include "print/SerialNumber.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Reads records through a QBuffer opened read-only over a copy of the bytes, until atEnd.
QStringList records(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MergeRecordReader reader(buffer);
    QStringList found;
    while (!reader.atEnd())
        found << reader.ReadMergeRecord();
    return found;
}

QStringList split(const QString& record) {
    ImportFieldArray fields;
    // Pre-filling with "stale" shows that splitting overwrites every slot, and slot 0 must come
    // back empty.
    fields.fill("stale");
    SplitMergeRecord(record, fields);
    EXPECT_TRUE(fields[0].isEmpty());
    QStringList found;
    qsizetype last = 0;
    // Only fields up to the last non-empty one are returned, so trailing empty fields vanish and
    // "" yields an empty list.
    for (qsizetype i = 1; i < qsizetype(fields.size()); ++i)
        if (!fields[i].isEmpty())
            last = i;
    for (qsizetype i = 1; i <= last; ++i)
        found << fields[i];
    return found;
}

ImportFieldArray fieldsOf(const QStringList& values) {
    ImportFieldArray fields;
    // The values fill slots from 1, and slot 0 keeps its initial value.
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
    // A line end closes the record unless the last field opened a quote that is still unclosed. CR
    // LF, LF and CR each end a line. A final empty line is no record, but empty lines between
    // records are empty records.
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
    // Bytes that are not valid UTF-8, here the single bytes for ü and ö, are read as Windows-1252.
    // UTF-8 is read as UTF-8, and a leading byte-order mark is dropped.
    EXPECT_EQ(records("M\xfcller,K\xf6ln\r\n"), QStringList{QString::fromUtf8("Müller,Köln")});
    EXPECT_EQ(records("M\xc3\xbcller,K\xc3\xb6ln\r\n"),
              QStringList{QString::fromUtf8("Müller,Köln")});
    EXPECT_EQ(records("\xef\xbb\xbf\"\xe2\x82\xac 5\"\r\n"),
              QStringList{QString::fromUtf8("\"€ 5\"")});
}

TEST(SplitMergeRecord, SplitsQuotedAndPlainFields) {
    struct Case {
        QString record;
        QStringList fields;
    };
    // Quotes let a field hold commas and line breaks, and an inner quote not followed by a comma
    // stays in the text. An unclosed quote runs to the end of the record.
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
    // Of 70 fields only 1 to 60 are stored.
    SplitMergeRecord(many.join(','), fields);
    EXPECT_EQ(fields[60], "60");
    // A shorter record clears every slot after its own fields.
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
    // "[n]" becomes field n. Field 0, an empty field and a number too large to hold all give "".
    // Substituted text is searched again, so "[4]" gives "[1]", which gives "Ann". Spaces inside
    // the brackets are allowed.
    const Case cases[] = {
        {"[1]\r\n[3]", "Ann\r\nOslo"},
        {"Dear [1]!", "Dear Ann!"},
        {"[0]", ""},
        {"[59]", ""},
        {"[999999999999999999999]", ""},
        {"[4]", "Ann"},         // substituted text is searched again
        {"[x] [1]", "[x] Ann"}, // a malformed reference stays as it stands
        {"] [1", "] [1"},
        {"[", "["},
        {"[ 3 ]", "Oslo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ExpandFieldReferences(c.text, fields), c.expected);
    }
    // A field that refers to itself stops after a bounded number of substitutions.
    EXPECT_EQ(ExpandFieldReferences("[5]", fields), "[5]");
    // Field 6 doubles its own reference on each pass, so the result grows until the bound stops it
    // at no more than 32768 characters.
    const QString runaway = ExpandFieldReferences("[6]", fields);
    EXPECT_TRUE(runaway.startsWith("[6]"));
    EXPECT_LE(runaway.size(), 32768);
}

TEST(PrintedText, ImportPlaceholdersDropBlankLinesLeftByEmptyFields) {
    const ImportFieldArray fields = fieldsOf({"Ann", "", "Oslo"});
    // With the *Import* marker at the start, a middle line left blank by an empty field is
    // dropped. The next case keeps a blank first line, and the marker also matches in capitals.
    EXPECT_EQ(labelPrintedText("*Import*[1]\r\n[2]\r\n[3]", fields, 0).text, "Ann\r\nOslo");
    EXPECT_EQ(labelPrintedText("*IMPORT*[2]\r\n[1]", fields, 0).text, "\r\nAnn");
    EXPECT_EQ(labelPrintedText("*Import*", fields, 0).text, "*Import*");
    // A marker with nothing after it prints as it stands and counts as unmerged.
    EXPECT_FALSE(labelPrintedText("*Import*", fields, 0).merged);
    // Without the marker, references are not expanded.
    EXPECT_EQ(labelPrintedText("Name [1]", fields, 0).text, "Name [1]");
    // *Numbering* counts on from its start text by the given offset: 100 plus 4 gives 104.
    EXPECT_EQ(labelPrintedText("*Numbering* 100", fields, 4).text, "104");
    // Rotated text: the marker may stand anywhere, blank lines stay.
    EXPECT_EQ(rotatedPrintedText(" *Import*[1]\r\n[2]\r\n[3] ", fields, 0).text, "Ann\r\n\r\nOslo");
    EXPECT_EQ(rotatedPrintedText(" *Numbering* A09 ", fields, 2).text, "A11");
    const PrintedText plain = rotatedPrintedText("Plain", fields, 0);
    EXPECT_EQ(plain.text, "Plain");
    EXPECT_FALSE(plain.merged);
    // The number comes from an *Import*[n] reference, and any other text gives -1.
    EXPECT_EQ(imageFieldNumber("*Import*[4]"), 4);
    EXPECT_EQ(imageFieldNumber("/home/pic.png"), -1);
}

TEST(SerialNumberText, CountsTheLastRunOfDigits) {
    struct Case {
        QString start;
        qint64 offset;
        QString expected;
    };
    // A digit run in the text is counted on, keeping its width where it can: "A09" plus 1 gives
    // "A10" and plus 91 gives "A00", yet "A99" plus 1 gives "A100". A text that reads wholly as a
    // number is counted as that number, so "0001" loses its zeros, "1.5" plus 1 gives "2.5" and
    // "-5" plus 2 gives "-3". A text without digits gives "". An offset of 32767 still counts, but
    // 32768 gives "".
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
        {"0001", 0, "1"},
        {"0001", 2, "3"},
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
        {"100", 32768, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.start + " + " + QString::number(c.offset)).toStdString());
        EXPECT_EQ(SerialNumberText(c.start, c.offset), c.expected);
    }
}
