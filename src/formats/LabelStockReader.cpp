// The catalogue's XML files through QXmlStreamReader, one function per element.
#include "formats/LabelStockReader.h"

#include "formats/PaperSizes.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace LabelStockReader {
namespace {

// Points are the unit when none is given, at 20 twips each; an unknown unit gives 0, which
// exactTwips rejects. For example, "1.5in" gives 2160 twips.
double twipsPerUnit(QStringView unit) {
    if (unit.isEmpty() || unit == u"pt")
        return 20.0;
    if (unit == u"in")
        return 1440.0;
    if (unit == u"mm")
        return 1440.0 / 25.4;
    if (unit == u"cm")
        return 14400.0 / 25.4;
    if (unit == u"pc")
        return 240.0;
    return 0;
}

std::optional<double> exactTwips(QStringView text) {
    // The unit must be lower-case letters, so "2 IN" does not match; a leading sign, a bare
    // leading point and an exponent are allowed.
    static const QRegularExpression length(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*([a-z]*)\\s*$"));
    const QRegularExpressionMatch match = length.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double perUnit = twipsPerUnit(match.capturedView(2));
    const double value = match.capturedView(1).toDouble() * perUnit;
    // The 1e8 bound keeps every accepted value well inside an int for the rounding in twips.
    if (perUnit == 0 || !std::isfinite(value) || std::abs(value) > 1e8)
        return std::nullopt;
    return value;
}

QString problemAt(const QXmlStreamReader& xml, const QString& what) {
    return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(what);
}

// A length attribute; `fallback` when the attribute is absent.
std::optional<int> lengthAttribute(const QXmlStreamAttributes& attributes, QLatin1String name,
                                   std::optional<int> fallback = std::nullopt) {
    // An empty value is taken as absent, as the catalogue has some.
    if (attributes.value(name).trimmed().isEmpty())
        return fallback;
    // Any value present but not a valid length gives no value, not the fallback.
    return twips(attributes.value(name));
}

std::optional<int> countAttribute(const QXmlStreamAttributes& attributes, QLatin1String name) {
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    // The range 0 to 32767 keeps a count within the qint16 rows and columns of a sheet format; an
    // empty or non-numeric value gives no value.
    return ok && value >= 0 && value <= 32767 ? std::optional<int>(value) : std::nullopt;
}

class TemplateReader {
public:
    TemplateReader(QXmlStreamReader& xml, const QHash<QString, QPageSize>& papers)
        : xml_(xml), papers_(papers) {}

    // Reads one Template element (the reader stands on its start); false after a fault that
    // makes the rest of the element unreadable.
    std::optional<LabelStock> read() {
        // The attributes are copied before the children are read, because reading moves the reader
        // to other tokens.
        const QXmlStreamAttributes a = xml_.attributes();
        LabelStock stock;
        stock.maker = a.value(QLatin1String("brand")).toString().trimmed();
        stock.product = a.value(QLatin1String("part")).toString().trimmed();
        stock.description = a.hasAttribute(QLatin1String("description"))
                                ? a.value(QLatin1String("description")).toString()
                                : a.value(QLatin1String("_description")).toString();
        // The element is skipped so the outer loop can go on to the next template; the caller
        // records this fault.
        if (stock.maker.isEmpty() || stock.product.isEmpty()) {
            fault_ = problemAt(xml_, QStringLiteral("a template without maker or product number"));
            xml_.skipCurrentElement();
            return std::nullopt;
        }
        // An equivalent is returned with only its names and description filled; resolveEquivalents
        // later copies the rest from its stock.
        if (a.hasAttribute(QLatin1String("equiv"))) {
            stock.equivalentOf = a.value(QLatin1String("equiv")).toString().trimmed();
            xml_.skipCurrentElement();
            return stock;
        }
        readPaper(stock, a);
        int labels = 0;
        while (xml_.readNextStartElement()) {
            const QStringView name = xml_.name();
            if (name == u"Meta") {
                const QString category =
                    xml_.attributes().value(QLatin1String("category")).toString();
                if (!category.isEmpty())
                    stock.categories << category;
                xml_.skipCurrentElement();
            } else if (name.startsWith(u"Label-")) {
                // Only the first Label- element is read; later ones are counted and skipped, and
                // the count goes into the refusal.
                if (++labels == 1)
                    readLabel(stock);
                else
                    xml_.skipCurrentElement();
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (labels == 0)
            refuse(stock, QStringLiteral("it describes no label"));
        else if (labels > 1)
            refuse(stock, QStringLiteral("it holds labels of %1 different sizes").arg(labels));
        // A refused stock is still returned, so it can be listed together with its reason.
        return stock;
    }

    const QString& fault() const { return fault_; }

private:
    static void refuse(LabelStock& stock, const QString& reason) {
        if (stock.unusableReason.isEmpty())
            stock.unusableReason = reason;
    }

    void readPaper(LabelStock& stock, const QXmlStreamAttributes& a) {
        stock.paperId = a.value(QLatin1String("size")).toString();
        // Custom and roll papers take their size from the template's own attributes instead of the
        // paper table.
        if (stock.paperId == u"Other" || stock.paperId == u"roll") {
            const std::optional<int> width = lengthAttribute(a, QLatin1String("width"));
            const std::optional<int> height = lengthAttribute(a, QLatin1String("height"));
            if (width && height && *width > 0 && *height > 0)
                stock.paper = PaperSizes::fromTwips(*width, *height);
            else
                refuse(stock, QStringLiteral("its paper has no size"));
            return;
        }
        const auto paper = papers_.constFind(stock.paperId);
        if (paper == papers_.constEnd())
            refuse(stock, QStringLiteral("its paper \"%1\" is unknown").arg(stock.paperId));
        else
            stock.paper = *paper;
    }

    void readLabel(LabelStock& stock) {
        const QStringView kind = xml_.name();
        const QXmlStreamAttributes a = xml_.attributes();
        std::optional<int> width, height;
        if (kind == u"Label-rectangle") {
            width = lengthAttribute(a, QLatin1String("width"));
            height = lengthAttribute(a, QLatin1String("height"));
            // An absent round gives 0, and an unreadable one gives no value, which value_or also
            // turns into 0.
            const std::optional<int> round = lengthAttribute(a, QLatin1String("round"), 0);
            stock.outline.cornerRadius = round.value_or(0);
            stock.outline.shape = stock.outline.cornerRadius > 0 ? LabelShape::RoundedRectangle
                                                                 : LabelShape::Rectangle;
        } else if (kind == u"Label-ellipse") {
            width = lengthAttribute(a, QLatin1String("width"));
            height = lengthAttribute(a, QLatin1String("height"));
            stock.outline.shape = LabelShape::Ellipse;
        } else if (kind == u"Label-round" || kind == u"Label-cd") {
            // The diameter is rounded, not twice a rounded radius.
            const std::optional<double> radius = exactTwips(a.value(QLatin1String("radius")));
            if (radius) {
                // Rounding the doubled exact radius matters: radius "0.01in" is 14.4 twips, which
                // gives a diameter of 29, while twice the rounded radius would give 28. With no
                // readable radius, width and height stay empty and the label gets "no size".
                const int diameter = int(std::lround(2 * *radius));
                width = lengthAttribute(a, QLatin1String("width"), diameter);
                height = lengthAttribute(a, QLatin1String("height"), diameter);
            }
            stock.outline.shape = kind == u"Label-cd" ? LabelShape::Cd : LabelShape::Round;
            if (kind == u"Label-cd")
                stock.outline.holeRadius = lengthAttribute(a, QLatin1String("hole"), 0).value_or(0);
        } else {
            refuse(stock, QStringLiteral("its label shape \"%1\" is unknown").arg(kind));
        }
        if (!width || !height || *width <= 0 || *height <= 0)
            refuse(stock, QStringLiteral("its label has no size"));
        stock.labelWidth = width.value_or(0);
        stock.labelHeight = height.value_or(0);
        // readLayout only reads attributes, so every child, Layout or not, is then skipped to its
        // end before the next sibling is sought.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"Layout")
                readLayout(stock);
            xml_.skipCurrentElement();
        }
        // Checked once, after all Layout elements, so the refusal can count the grids.
        checkGrids(stock);
    }

    void readLayout(LabelStock& stock) {
        const QXmlStreamAttributes a = xml_.attributes();
        const std::optional<int> nx = countAttribute(a, QLatin1String("nx"));
        const std::optional<int> ny = countAttribute(a, QLatin1String("ny"));
        const std::optional<int> x0 = lengthAttribute(a, QLatin1String("x0"), 0);
        const std::optional<int> y0 = lengthAttribute(a, QLatin1String("y0"), 0);
        const std::optional<int> dx = lengthAttribute(a, QLatin1String("dx"), 0);
        const std::optional<int> dy = lengthAttribute(a, QLatin1String("dy"), 0);
        // Counts must be at least 1; offsets and steps default to 0 when absent, but an unreadable
        // one refuses the whole grid.
        if (!nx || !ny || !x0 || !y0 || !dx || !dy || *nx < 1 || *ny < 1) {
            refuse(stock, QStringLiteral("a grid of its labels cannot be read"));
            return;
        }
        stock.grids.push_back({*nx, *ny, *x0, *y0, *dx, *dy});
    }

    // Labels that overlap by a hair (a step a little shorter than the label, as a few stocks
    // give it) keep that step: the sheet format takes a negative gap.
    static void checkGrids(LabelStock& stock) {
        if (stock.grids.empty())
            refuse(stock, QStringLiteral("it gives no grid for its labels"));
        else if (stock.grids.size() > 1)
            refuse(stock, QStringLiteral("its labels lie in %1 grids, and a sheet format holds "
                                         "one grid")
                              .arg(stock.grids.size()));
    }

    QXmlStreamReader& xml_;
    const QHash<QString, QPageSize>& papers_;
    QString fault_;
};

QString readError(const QXmlStreamReader& xml) {
    return xml.hasError() ? problemAt(xml, xml.errorString()) : QString();
}

} // namespace

std::optional<int> twips(QStringView text) {
    const std::optional<double> exact = exactTwips(text);
    // Rounds to the nearest twip, halves away from zero: 14.5 gives 15.
    return exact ? std::optional<int>(int(std::lround(*exact))) : std::nullopt;
}

Papers readPaperSizes(QIODevice& device) {
    Papers papers;
    QXmlStreamReader xml(&device);
    // Any root other than Glabels-paper-sizes gives an empty table, and a problem only if the XML
    // itself failed.
    if (xml.readNextStartElement() && xml.name() == u"Glabels-paper-sizes") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Paper-size") {
                const QXmlStreamAttributes a = xml.attributes();
                const std::optional<int> width = lengthAttribute(a, QLatin1String("width"));
                const std::optional<int> height = lengthAttribute(a, QLatin1String("height"));
                // A paper without a positive size is left out silently, and a repeated id replaces
                // the earlier one.
                if (width && height && *width > 0 && *height > 0)
                    papers.byId.insert(a.value(QLatin1String("id")).toString(),
                                       PaperSizes::fromTwips(*width, *height));
            }
            // Skipping to the element's end after each child, read or not, is what lets
            // readNextStartElement find the next sibling.
            xml.skipCurrentElement();
        }
    }
    papers.problem = readError(xml);
    return papers;
}

Categories readCategories(QIODevice& device) {
    Categories categories;
    QXmlStreamReader xml(&device);
    if (xml.readNextStartElement() && xml.name() == u"Glabels-categories") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Category") {
                const QXmlStreamAttributes a = xml.attributes();
                const QString name = a.hasAttribute(QLatin1String("name"))
                                         ? a.value(QLatin1String("name")).toString()
                                         : a.value(QLatin1String("_name")).toString();
                categories.list.append({a.value(QLatin1String("id")).toString(), name});
            }
            xml.skipCurrentElement();
        }
    }
    categories.problem = readError(xml);
    return categories;
}

Templates readTemplates(QIODevice& device, const QHash<QString, QPageSize>& papers) {
    Templates templates;
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != u"Glabels-templates") {
        // foreign marks a file that is not a template file, whether it failed as XML or has
        // another root.
        templates.foreign = true;
        templates.problem =
            xml.hasError() ? readError(xml) : QStringLiteral("not a label template file");
        return templates;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Template") {
            xml.skipCurrentElement();
            continue;
        }
        TemplateReader reader(xml, papers);
        if (std::optional<LabelStock> stock = reader.read())
            templates.stocks.push_back(std::move(*stock));
        else if (templates.problem.isEmpty())
            templates.problem = reader.fault();
    }
    if (xml.hasError())
        templates.problem = readError(xml);
    return templates;
}

} // namespace LabelStockReader
