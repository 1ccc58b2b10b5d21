// Fitting a label's text to its box.
#include "render/LabelTextFit.h"

#include "base/TwipsFont.h"
#include "document/LabelPart.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Sizes are tried in half points, which are whole pixels of a twips font.
constexpr double sizeStep = 0.5;
// Measurements in twips are floating point: a line as wide as its box fits.
constexpr double slack = 0.01;

// A font's metrics with the advances of the characters that print one after another without
// shaping (Latin, Greek aside, before the combining marks), kept as they are first measured: a
// run measures the same few hundred characters on every label, and shaping a line costs far
// more than adding up its characters. Lines with any other character are shaped. Kerning draws
// such letters closer rather than apart, so a line measured by its characters fits no box that
// its shaped text would overrun.
class MeasuredFont {
public:
    explicit MeasuredFont(const QFont& font) : metrics(font) { advances_.fill(-1); }

    double width(const QString& line) {
        double sum = 0;
        for (const QChar c : line) {
            const char16_t code = c.unicode();
            if (code >= advances_.size())
                return metrics.horizontalAdvance(line);
            double& advance = advances_[code];
            if (advance < 0)
                advance = metrics.horizontalAdvance(c);
            sum += advance;
        }
        return sum;
    }

    const QFontMetricsF metrics;

private:
    std::array<double, 0x300> advances_;
};

// Fonts measured lately: every label of a run tries the same few sizes of the same face, and
// building a font's metrics costs far more than measuring a line with them.
MeasuredFont& measuredFont(const LabelPart& label, double points) {
    struct Measured {
        QString name;
        double points;
        bool bold;
        bool underline;
        bool italic;
        std::unique_ptr<MeasuredFont> font;
    };
    constexpr size_t kept = 64;
    thread_local std::vector<Measured> measured;
    for (const Measured& m : measured)
        if (m.points == points && m.bold == label.FontBold && m.italic == label.FontItalic &&
            m.underline == label.FontUnderline && m.name == label.FontName)
            return *m.font;
    if (measured.size() == kept)
        measured.clear();
    measured.push_back(
        {label.FontName, points, label.FontBold, label.FontUnderline, label.FontItalic,
         std::make_unique<MeasuredFont>(TwipsFont::make(label.FontName, points, label.FontBold,
                                                        label.FontUnderline, label.FontItalic))});
    return *measured.back().font;
}

// The text's lines, ended by CR LF, CR alone or LF alone. Every label of a run splits its text,
// so the line ends are found by hand rather than by a regular expression.
QStringList paragraphsOf(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

// Breaks a line between words so that each piece fits `width`; a word wider than the width
// stands alone on its line.
void wrapInto(QStringList& lines, const QString& paragraph, double width, MeasuredFont& font) {
    if (font.width(paragraph) <= width + slack) {
        lines.append(paragraph);
        return;
    }
    const QStringList words = paragraph.split(u' ');
    QString line = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString longer = line + u' ' + words[i];
        if (font.width(longer) <= width + slack) {
            line = longer;
        } else {
            lines.append(line);
            line = words[i];
        }
    }
    lines.append(line);
}

struct Attempt {
    QStringList lines;
    std::vector<double> widths;
    bool fits = false;
};

Attempt attempt(const LabelPart& label, const QStringList& paragraphs, double points) {
    MeasuredFont& font = measuredFont(label, points);
    Attempt made;
    for (const QString& paragraph : paragraphs) {
        if (label.WordWrap)
            wrapInto(made.lines, paragraph, label.Width, font);
        else
            made.lines.append(paragraph);
    }
    double widest = 0;
    for (const QString& line : made.lines) {
        made.widths.push_back(font.width(line));
        widest = std::max(widest, made.widths.back());
    }
    made.fits = widest <= label.Width + slack &&
                font.metrics.lineSpacing() * double(made.lines.size()) <= label.Height + slack;
    return made;
}

double alignmentShare(qint16 alignment) {
    return alignment == 1 ? 1.0 : alignment == 2 ? 0.5 : 0.0;
}

} // namespace

bool LabelTextFit::fitsToBox(const LabelPart& label) {
    return label.ShrinkToFit || label.WordWrap;
}

LabelTextFit LabelTextFit::of(const LabelPart& label, const QString& text) {
    const QStringList paragraphs = paragraphsOf(text);
    double points = label.FontSize;
    Attempt made = attempt(label, paragraphs, points);
    const double smallest = std::max(1.0, double(label.MinimumFontSize));
    if (label.ShrinkToFit && !made.fits && points > smallest) {
        // The largest half-point size from the minimum up that fits; smaller sizes fit at
        // least as well, so the sizes are searched by halving.
        int low = 0; // sizes at or below smallest + low steps are known to fit, once `found`
        int high = int(std::ceil((points - smallest) / sizeStep)) - 1;
        std::optional<std::pair<double, Attempt>> found;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const double size = smallest + middle * sizeStep;
            Attempt tried = attempt(label, paragraphs, size);
            if (tried.fits) {
                found.emplace(size, std::move(tried));
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        if (found) {
            points = found->first;
            made = std::move(found->second);
        } else {
            points = smallest;
            made = attempt(label, paragraphs, points);
        }
    }
    const QFontMetricsF& metrics = measuredFont(label, points).metrics;
    LabelTextFit fit;
    fit.lines.reserve(size_t(made.lines.size()));
    fit.points = points;
    fit.ascent = metrics.ascent();
    fit.fits = made.fits;
    const double share = alignmentShare(label.Alignment);
    for (qsizetype i = 0; i < made.lines.size(); ++i)
        fit.lines.push_back({made.lines[i], QPointF((label.Width - made.widths[size_t(i)]) * share,
                                                    double(i) * metrics.lineSpacing())});
    return fit;
}
