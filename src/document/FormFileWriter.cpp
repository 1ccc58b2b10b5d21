// The form file writer: one function per kind of section.
#include "document/FormFileWriter.h"

#include "base/NumberRules.h"
#include "base/TextFileWriter.h"
#include "document/Design.h"
#include "document/ElementRef.h"
#include "formats/PaperSizes.h"

#include <QIODevice>
#include <algorithm>
#include <iterator>
#include <vector>

namespace FormFileWriter {
namespace {

class Lines {
public:
    void text(const QString& value) {
        out_ += value;
        out_ += QLatin1String("\r\n");
    }
    void single(float value) { text(NumberRules::singleText(value)); }
    void whole(qint32 value) { text(QString::number(value)); }
    void boolean(bool value) { text(value ? QStringLiteral("True") : QStringLiteral("False")); }
    void reserve(qsizetype size) { out_.reserve(size); }
    QString take() { return std::move(out_); }

private:
    QString out_;
};

void writeHead(Lines& lines, const SheetFormat& format) {
    lines.text(QStringLiteral("FORMAT2"));
    lines.boolean(format.InchesFlag);
    lines.boolean(format.MillimetersFlag);
    lines.single(format.LeftMargin);
    lines.single(format.TopMargin);
    lines.single(format.LabelWidth);
    lines.single(format.LabelHeight);
    lines.whole(format.RowCount);
    lines.whole(format.ColumnCount);
    lines.single(format.ColumnGap);
    lines.single(format.RowGap);
    // The paper goes on a line that earlier readers skip, and stays empty for a design that
    // never chose one, so such a file is written as before.
    lines.text(format.Paper ? PaperSizes::fileText(*format.Paper) : QString());
    // Likewise the labels' shape, empty for rectangles.
    lines.text(format.Outline.fileText());
}

void writeImage(Lines& lines, qint16 index, const ImagePart& image) {
    lines.text(QStringLiteral("*GRAPHICS*"));
    lines.whole(index);
    lines.text(image.Tag);
    lines.single(image.Left);
    lines.single(image.Top);
    lines.single(image.Width);
    lines.single(image.Height);
    lines.text(image.Tag);
    lines.whole(image.DragMode);
}

void writeShape(Lines& lines, qint16 index, const ShapePart& shape) {
    lines.text(QStringLiteral("*SHAPE*"));
    lines.whole(index);
    lines.whole(shape.FillStyle);
    lines.whole(shape.BorderStyle);
    lines.whole(shape.FillColor);
    lines.whole(shape.BorderColor);
    lines.whole(shape.BorderWidth);
    lines.single(shape.Left);
    lines.single(shape.Top);
    lines.single(shape.Width);
    lines.single(shape.Height);
    lines.whole(shape.Shape);
    lines.text(shape.Tag);
}

void writeLine(Lines& lines, qint16 index, const LinePart& line) {
    lines.text(QStringLiteral("*LINE*"));
    lines.whole(index);
    lines.whole(line.BorderStyle);
    lines.whole(line.BorderColor);
    lines.whole(line.BorderWidth);
    lines.single(line.X1);
    lines.single(line.Y1);
    lines.single(line.X2);
    lines.single(line.Y2);
}

// The font lines that labels and rotated texts share: size, name, size again and the styles.
template <typename Part> void writeFont(Lines& lines, const Part& part) {
    lines.single(part.FontSize);
    lines.text(part.FontName);
    lines.single(part.FontSize);
    lines.boolean(part.FontBold);
    lines.boolean(part.FontUnderline);
    lines.boolean(part.FontItalic);
}

void writeLabel(Lines& lines, qint16 index, const LabelPart& label) {
    lines.text(QStringLiteral("*TEXT*"));
    lines.whole(index);
    // A caption's lines are separated by CR LF already, so it is written as it stands.
    lines.text(label.Caption);
    lines.text(QStringLiteral("*PROPERTIES*"));
    writeFont(lines, label);
    lines.text(BarcodeSymbologies::fileWord(label.Symbology));
    lines.whole(label.ForeColor);
    lines.whole(label.BorderStyle);
    lines.single(label.Left);
    lines.single(label.Top);
    lines.single(label.Width);
    lines.single(label.Height);
    lines.boolean(label.AutoSize);
    lines.whole(label.BackStyle);
    lines.whole(label.BackColor);
    lines.whole(label.Alignment);
    lines.text(label.LinkItem);
    lines.text(label.Tag);
    lines.whole(label.DragMode);
    // How the text fits its box goes on lines after the last one earlier readers know, which
    // they pass over; a label that does not fit its text is written as before.
    if (label.ShrinkToFit || label.WordWrap ||
        label.MinimumFontSize != LabelPart{}.MinimumFontSize) {
        lines.boolean(label.ShrinkToFit);
        lines.boolean(label.WordWrap);
        lines.single(label.MinimumFontSize);
    }
}

void writeRotated(Lines& lines, qint16 index, const RotatedPart& rotated) {
    lines.text(QStringLiteral("*ROTATE*"));
    lines.whole(index);
    lines.text(rotated.Caption);
    lines.text(QStringLiteral("*PROPERTIES*"));
    writeFont(lines, rotated);
    lines.whole(rotated.Angle);
    lines.whole(rotated.ForeColor);
    lines.single(rotated.Left);
    lines.single(rotated.Top);
    lines.single(rotated.Width);
    lines.single(rotated.Height);
    lines.whole(rotated.BackStyle);
    lines.whole(rotated.BackColor);
    lines.text(rotated.Tag);
    lines.whole(rotated.DragMode);
}

void writeElement(Lines& lines, const Design& design, ElementRef element) {
    const qint16 index = element.index;
    switch (element.collection) {
    case Collection::Graphicsbox:
        writeImage(lines, index, *design.Graphicsbox.at(index));
        break;
    case Collection::Shapebox:
        writeShape(lines, index, *design.Shapebox.at(index));
        break;
    case Collection::Linebox:
        writeLine(lines, index, *design.Linebox.at(index));
        break;
    case Collection::Textbox:
        writeLabel(lines, index, *design.Textbox.at(index));
        break;
    case Collection::Rotextbox:
        writeRotated(lines, index, *design.Rotextbox.at(index));
        break;
    }
}

// The usual layout: images, shapes, lines, labels, rotated texts, each in index order. A
// reader brings each section's object to the front as it reads it, so this is the stacking
// order that reading gives such a file.
std::vector<ElementRef> usualLayout(const Design& design) {
    std::vector<ElementRef> order;
    const auto add = [&](const auto& parts, Collection collection) {
        parts.forEach([&](qint16 index, const auto&) { order.push_back({collection, index}); });
    };
    add(design.Graphicsbox, Collection::Graphicsbox);
    add(design.Shapebox, Collection::Shapebox);
    add(design.Linebox, Collection::Linebox);
    add(design.Textbox, Collection::Textbox);
    add(design.Rotextbox, Collection::Rotextbox);
    return order;
}

// The elements that the kept test lets through, in their order.
template <typename Keep>
std::vector<ElementRef> only(const std::vector<ElementRef>& elements, Keep keep) {
    std::vector<ElementRef> kept;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(kept), keep);
    return kept;
}

// The sections bottom first. The usual layout where reading it back shows the same: the
// drawn parts in the same order (a carrier label draws nothing) and the objects in the same
// order for the mouse; otherwise the stacking order itself, which reading gives back exactly.
std::vector<ElementRef> sectionOrder(const Design& design) {
    std::vector<ElementRef> stacking = design.stackingOrder();
    std::vector<ElementRef> usual = usualLayout(design);
    const auto drawn = [&](ElementRef element) {
        return element.collection != Collection::Textbox ||
               (!design.Shapebox.contains(element.index) &&
                !design.Linebox.contains(element.index));
    };
    const auto object = [](ElementRef element) {
        return element.collection != Collection::Shapebox &&
               element.collection != Collection::Linebox;
    };
    if (only(stacking, drawn) == only(usual, drawn) &&
        only(stacking, object) == only(usual, object))
        return usual;
    return stacking;
}

} // namespace

QString text(const Design& design) {
    Lines lines;
    lines.reserve(512 +
                  256 * (design.GraphicsCount + 2 * design.ObjectCount + design.RotatedCount));
    writeHead(lines, design.SheetFormat);
    // The data file goes between the head and the first section, where earlier readers pass
    // over every line; a design without one is written as before.
    if (!design.DataFile.isEmpty())
        lines.text(design.DataFile);
    for (const ElementRef& element : sectionOrder(design))
        writeElement(lines, design, element);
    lines.text({});
    return lines.take();
}

bool write(QIODevice& device, const Design& design, QString* error) {
    const QByteArray bytes = TextFileWriter::encode(text(design));
    if (device.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = device.errorString();
    return false;
}

bool save(const QString& path, const Design& design, QString* error) {
    return TextFileWriter::save(path, text(design), error);
}

} // namespace FormFileWriter
