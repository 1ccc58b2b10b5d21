// The form file reader: the head, then a state machine over the section markers. Each value
// line is converted by the rule its field follows; a value that does not fit its field leaves
// the field as it was.
#include "document/FormFileReader.h"

#include "base/NumberRules.h"
#include "base/RegularFile.h"
#include "base/TextLineReader.h"
#include "document/Design.h"
#include "document/LabelAutoSize.h"
#include "formats/PaperSizes.h"

#include <QFile>
#include <cmath>
#include <limits>
#include <type_traits>

namespace FormFileReader {
namespace {

using Rule = std::optional<double> (*)(QStringView);

// No line of a form file comes near this; a longer one means the file is no form, and the
// reading stops there instead of gathering the whole file in memory.
constexpr qsizetype longestLine = 1024 * 1024;

// Most value lines are plain whole numbers, which both rules read alike; converting them here
// spares the general decimal conversion, the bulk of the reading time of a large design.
std::optional<double> plainWhole(QStringView line) {
    const qsizetype start = !line.isEmpty() && line.front() == u'-' ? 1 : 0;
    const qsizetype digits = line.size() - start;
    if (digits < 1 || digits > 15)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = start; i < line.size(); ++i) {
        if (line[i] < u'0' || line[i] > u'9')
            return std::nullopt;
        value = value * 10 + (line[i].unicode() - u'0');
    }
    return static_cast<double>(start ? -value : value);
}

std::optional<double> leading(QStringView line) {
    if (const std::optional<double> whole = plainWhole(line))
        return whole;
    return NumberRules::leadingNumber(line);
}

std::optional<double> strict(QStringView line) {
    if (const std::optional<double> whole = plainWhole(line))
        return whole;
    return NumberRules::strictNumber(line);
}

// Puts a number into a field when it fits the field's type; whole fields take the nearest
// whole number, halves to the even neighbour.
template <typename T> void store(T& field, std::optional<double> value) {
    if (!value)
        return;
    if constexpr (std::is_same_v<T, bool>) {
        field = *value != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::abs(*value) <= std::numeric_limits<T>::max())
            field = static_cast<T>(*value);
    } else {
        const double whole = std::nearbyint(*value);
        if (whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())
            field = static_cast<T>(whole);
    }
}

// Reads a line into a field by the rule; Boolean fields also take "True" and "False".
template <typename T> void read(T& field, QStringView line, Rule rule) {
    if constexpr (std::is_same_v<T, bool>) {
        const QStringView word = line.trimmed();
        if (word.compare(u"True", Qt::CaseInsensitive) == 0) {
            field = true;
            return;
        }
        if (word.compare(u"False", Qt::CaseInsensitive) == 0) {
            field = false;
            return;
        }
    }
    store(field, rule(line));
}

// An index of 1 to 32767 by the leading-number rule, or 0 for any other.
qint16 readIndex(QStringView line) {
    qint16 index = 0;
    store(index, leading(line));
    return index > 0 ? index : 0;
}

enum class Marker { None, Graphics, Shape, Line, Text, Rotate, Properties };

// The marker a line stands for, trimmed of spaces and in any letter case.
Marker markerOf(QStringView line) {
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == u' ')
        ++first;
    while (last > first && line[last - 1] == u' ')
        --last;
    const QStringView word = line.mid(first, last - first);
    if (word.size() < 6 || word.front() != u'*' || word.back() != u'*')
        return Marker::None;
    static const std::pair<QStringView, Marker> markers[] = {
        {u"*GRAPHICS*", Marker::Graphics}, {u"*SHAPE*", Marker::Shape},
        {u"*LINE*", Marker::Line},         {u"*TEXT*", Marker::Text},
        {u"*ROTATE*", Marker::Rotate},     {u"*PROPERTIES*", Marker::Properties},
    };
    for (const auto& [text, marker] : markers)
        if (word.compare(text, Qt::CaseInsensitive) == 0)
            return marker;
    return Marker::None;
}

void readHead(TextLineReader& lines, SheetFormat& format) {
    auto next = [&lines] { return lines.readLine().value_or(QString()); };
    read(format.InchesFlag, next(), leading);
    read(format.MillimetersFlag, next(), leading);
    read(format.LeftMargin, next(), leading);
    read(format.TopMargin, next(), leading);
    read(format.LabelWidth, next(), leading);
    read(format.LabelHeight, next(), leading);
    read(format.RowCount, next(), leading);
    read(format.ColumnCount, next(), leading);
    read(format.ColumnGap, next(), leading);
    read(format.RowGap, next(), leading);
    // Files written before papers were stored leave it empty: their paper follows the unit.
    format.Paper = PaperSizes::fromFileText(next());
    // Likewise the labels' shape: rectangles for files written before shapes were stored.
    format.Outline = LabelOutline::fromFileText(next());
}

// The state machine over the lines after the head.
class SectionReader {
public:
    SectionReader(Design& design, Reading reading) : design_(design), reading_(reading) {}

    void line(const QString& text) {
        const Marker marker = markerOf(text);
        if (marker == Marker::None)
            value(text);
        else
            startSection(marker);
        afterHead_ = false;
    }

    void finish() { endSection(); }

private:
    void startSection(Marker marker) {
        if (marker == Marker::Properties) {
            properties_ = true;
            counter_ = 2;
            return;
        }
        endSection();
        marker_ = marker;
        counter_ = 0;
        properties_ = false;
        captionStarted_ = false;
        index_ = 0;
    }

    // A label whose AutoSize is on takes its caption's size once all its lines are read. A
    // label whose link line was cut off holds the 0 that an empty line reads as, so that the
    // file written from it reads back the same.
    void endSection() {
        if (marker_ != Marker::Text || reading_ == Reading::ExactCopy)
            return;
        if (LabelPart* label = design_.Textbox.at(index_)) {
            LabelAutoSize::fit(*label);
            if (label->LinkItem.isEmpty())
                label->LinkItem = QStringLiteral("0");
        }
    }

    void value(const QString& text) {
        // The line right after the head names the data file, when the design has one.
        if (marker_ == Marker::None && afterHead_)
            design_.DataFile = text;
        if (marker_ == Marker::None)
            return;
        const int n = ++counter_;
        if (n == 1) {
            createElement(readIndex(text));
            return;
        }
        switch (marker_) {
        case Marker::Graphics:
            imageValue(n, text);
            break;
        case Marker::Shape:
            shapeValue(n, text);
            break;
        case Marker::Line:
            lineValue(n, text);
            break;
        case Marker::Text:
            labelValue(n, text);
            break;
        case Marker::Rotate:
            rotatedValue(n, text);
            break;
        default:
            break;
        }
    }

    // An index out of range leaves the section without an element; its lines are passed over.
    void createElement(qint16 index) {
        index_ = index;
        if (index == 0)
            return;
        switch (marker_) {
        case Marker::Graphics:
            design_.Graphicsbox.createAt(index);
            design_.Graphicsbox.bringToFront(index);
            break;
        case Marker::Shape:
            design_.Shapebox.createAt(index);
            break;
        case Marker::Line:
            design_.Linebox.createAt(index);
            break;
        case Marker::Text:
            design_.Textbox.createAt(index);
            design_.Textbox.bringToFront(index);
            break;
        default:
            design_.Rotextbox.createAt(index);
            design_.Rotextbox.bringToFront(index);
            break;
        }
    }

    void imageValue(int n, const QString& text) {
        ImagePart* image = design_.Graphicsbox.at(index_);
        if (!image)
            return;
        switch (n) {
        case 2:
            image->Picture = text;
            break;
        case 3:
            read(image->Left, text, leading);
            break;
        case 4:
            read(image->Top, text, leading);
            break;
        case 5:
            read(image->Width, text, leading);
            break;
        case 6:
            read(image->Height, text, leading);
            break;
        case 7:
            image->Tag = text;
            break;
        case 8:
            read(image->DragMode, text, leading);
            break;
        default:
            break;
        }
        design_.Graphicsbox.bringToFront(index_);
    }

    void shapeValue(int n, const QString& text) {
        ShapePart* shape = design_.Shapebox.at(index_);
        if (!shape)
            return;
        switch (n) {
        case 2:
            return read(shape->FillStyle, text, strict);
        case 3:
            return read(shape->BorderStyle, text, strict);
        case 4:
            return read(shape->FillColor, text, strict);
        case 5:
            return read(shape->BorderColor, text, strict);
        case 6:
            return read(shape->BorderWidth, text, strict);
        case 7:
            return read(shape->Left, text, strict);
        case 8:
            return read(shape->Top, text, strict);
        case 9:
            return read(shape->Width, text, strict);
        case 10:
            return read(shape->Height, text, strict);
        case 11:
            return read(shape->Shape, text, strict);
        case 12:
            shape->Tag = text;
            return;
        default:
            return;
        }
    }

    void lineValue(int n, const QString& text) {
        LinePart* line = design_.Linebox.at(index_);
        if (!line)
            return;
        switch (n) {
        case 2:
            return read(line->BorderStyle, text, strict);
        case 3:
            return read(line->BorderColor, text, strict);
        case 4:
            return read(line->BorderWidth, text, strict);
        case 5:
            return read(line->X1, text, strict);
        case 6:
            return read(line->Y1, text, strict);
        case 7:
            return read(line->X2, text, strict);
        case 8:
            return read(line->Y2, text, strict);
        default:
            return;
        }
    }

    // Caption lines join with CR LF; the first one read starts the caption, even when empty.
    void captionLine(QString& caption, const QString& text) {
        if (captionStarted_) {
            caption += QLatin1String("\r\n");
            caption += text;
        } else {
            caption = text;
            captionStarted_ = true;
        }
    }

    // The font lines P1 to P6 that labels and rotated texts share.
    template <typename Part> void fontValue(Part& part, int property, const QString& text) {
        switch (property) {
        case 1:
        case 3:
            return read(part.FontSize, text, strict);
        case 2:
            part.FontName = text;
            return;
        case 4:
            return read(part.FontBold, text, strict);
        case 5:
            return read(part.FontUnderline, text, strict);
        case 6:
            return read(part.FontItalic, text, strict);
        default:
            return;
        }
    }

    void labelValue(int n, const QString& text) {
        LabelPart* label = design_.Textbox.at(index_);
        if (!label)
            return;
        if (properties_)
            labelProperty(*label, n - 2, text);
        else
            captionLine(label->Caption, text);
        design_.Textbox.bringToFront(index_);
    }

    void labelProperty(LabelPart& label, int property, const QString& text) {
        switch (property) {
        case 7:
            label.Symbology = BarcodeSymbologies::fromFileWord(text);
            return;
        case 8:
            return read(label.ForeColor, text, strict);
        case 9:
            return read(label.BorderStyle, text, leading);
        case 10:
            return read(label.Left, text, leading);
        case 11:
            return read(label.Top, text, leading);
        case 12:
            return read(label.Width, text, leading);
        case 13:
            return read(label.Height, text, leading);
        case 14:
            return read(label.AutoSize, text, strict);
        case 15:
            return read(label.BackStyle, text, leading);
        case 16:
            return read(label.BackColor, text, leading);
        case 17:
            return read(label.Alignment, text, leading);
        case 18: {
            if (reading_ == Reading::ExactCopy) {
                label.LinkItem = text;
                return;
            }
            // The link code comes back as the number read: an empty line gives "0".
            qint32 code = 0;
            read(code, text, leading);
            label.LinkItem = QString::number(code);
            return;
        }
        case 19:
            label.Tag = text;
            return;
        case 20:
            return read(label.DragMode, text, leading);
        case 21:
            return read(label.ShrinkToFit, text, strict);
        case 22:
            return read(label.WordWrap, text, strict);
        case 23:
            return read(label.MinimumFontSize, text, strict);
        default:
            return fontValue(label, property, text);
        }
    }

    void rotatedValue(int n, const QString& text) {
        RotatedPart* rotated = design_.Rotextbox.at(index_);
        if (!rotated)
            return;
        if (properties_)
            rotatedProperty(*rotated, n - 2, text);
        else
            rotated->Caption = text;
        design_.Rotextbox.bringToFront(index_);
    }

    void rotatedProperty(RotatedPart& rotated, int property, const QString& text) {
        switch (property) {
        case 7:
            return read(rotated.Angle, text, leading);
        case 8:
            return read(rotated.ForeColor, text, strict);
        case 9:
            return read(rotated.Left, text, leading);
        case 10:
            return read(rotated.Top, text, leading);
        case 11:
            return read(rotated.Width, text, leading);
        case 12:
            return read(rotated.Height, text, leading);
        case 13:
            return read(rotated.BackStyle, text, leading);
        case 14:
            return read(rotated.BackColor, text, leading);
        case 15:
            rotated.Tag = text;
            return;
        case 16:
            return read(rotated.DragMode, text, leading);
        default:
            return fontValue(rotated, property, text);
        }
    }

    Design& design_;
    Reading reading_;
    Marker marker_ = Marker::None;
    bool afterHead_ = true;
    int counter_ = 0;
    bool properties_ = false;
    bool captionStarted_ = false;
    qint16 index_ = 0; // the section's element; 0 before its index or for a bad index
};

} // namespace

Result read(QIODevice& device, Design& design, Reading reading) {
    design.clear();
    TextLineReader lines(device, TextLineReader::Encoding::Windows1252, longestLine);
    const std::optional<QString> first = lines.readLine();
    if (!first || first->toUpper() != u"FORMAT2")
        return Result::Incompatible;
    const SheetFormat formatBefore = design.SheetFormat;
    readHead(lines, design.SheetFormat);
    SectionReader sections(design, reading);
    while (const std::optional<QString> line = lines.readLine())
        sections.line(*line);
    if (!lines.error().isEmpty()) {
        design.clear();
        design.SheetFormat = formatBefore;
        return Result::Incompatible;
    }
    sections.finish();
    return Result::Read;
}

Result read(const QString& path, Design& design, Reading reading) {
    QFile file(path);
    if (!RegularFile::openForReading(file)) {
        design.clear();
        return Result::Incompatible;
    }
    return read(file, design, reading);
}

} // namespace FormFileReader
