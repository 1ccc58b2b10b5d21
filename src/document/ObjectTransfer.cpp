// Writing and reading objects for the clipboard.
#include "document/ObjectTransfer.h"

#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>

namespace ObjectTransfer {
namespace {

template <typename Part>
void copyPart(PartCollection<Part>& to, const PartCollection<Part>& from, qint16 index) {
    // createAt makes the element from the destination's template and raises its counter and
    // stacking clock; the source part's values then overwrite the template's.
    if (const Part* part = from.at(index))
        *to.createAt(index) = *part;
}

} // namespace

Design extract(const Design& design, const std::vector<ElementRef>& elements) {
    // Each element is traded for its carrier so that choosing a line or shape part brings its
    // whole object.
    std::vector<ElementRef> carriers;
    carriers.reserve(elements.size());
    for (const ElementRef element : elements)
        carriers.push_back(Design::carrierOf(element));
    Design objects;
    // The copy takes the source's sheet format; every other setting of the new design keeps the
    // value it is made with.
    objects.SheetFormat = design.SheetFormat;
    // Made in the source's stacking order, the copies stack as the objects do.
    for (const ElementRef element : design.stackingOrder()) {
        // Any part whose carrier was chosen is copied, so a carrier label comes with the line or
        // shape parts at its index.
        if (std::find(carriers.begin(), carriers.end(), Design::carrierOf(element)) ==
            carriers.end())
            continue;
        switch (element.collection) {
        case Collection::Graphicsbox:
            copyPart(objects.Graphicsbox, design.Graphicsbox, element.index);
            break;
        case Collection::Textbox:
            copyPart(objects.Textbox, design.Textbox, element.index);
            break;
        case Collection::Shapebox:
            copyPart(objects.Shapebox, design.Shapebox, element.index);
            break;
        case Collection::Linebox:
            copyPart(objects.Linebox, design.Linebox, element.index);
            break;
        case Collection::Rotextbox:
            copyPart(objects.Rotextbox, design.Rotextbox, element.index);
            break;
        }
    }
    return objects;
}

QByteArray encode(const Design& design, const std::vector<ElementRef>& elements) {
    QBuffer buffer;
    // An in-memory buffer takes the place of a file, so the clipboard bytes are what writing a
    // form file gives.
    buffer.open(QIODevice::WriteOnly);
    FormFileWriter::write(buffer, extract(design, elements));
    return buffer.data();
}

std::optional<Design> decode(const QByteArray& bytes) {
    // QBuffer needs a modifiable byte array, so the input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Design objects;
    // Read as an exact copy; any result other than Read gives no design.
    if (FormFileReader::read(buffer, objects, FormFileReader::Reading::ExactCopy) !=
        FormFileReader::Result::Read)
        return std::nullopt;
    return objects;
}

QString plainText(const Design& design, const std::vector<ElementRef>& elements) {
    QStringList texts;
    for (const ElementRef element : elements) {
        QString caption;
        // Rotated texts count whatever they hold; label elements count only for text objects, so
        // bar code, POSTNET and shape carrier captions are left out. Elements the design does not
        // contain are passed over.
        if (element.collection == Collection::Rotextbox && design.contains(element))
            caption = design.Rotextbox.at(element.index)->Caption;
        else if (element.collection == Collection::Textbox && design.contains(element) &&
                 design.kindOf(element) == ObjectKind::Text)
            caption = design.Textbox.at(element.index)->Caption;
        else
            continue;
        // CR LF breaks become LF, so a caption of several lines gives several plain lines, and
        // captions are joined by LF in the order given.
        texts << caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return texts.join(u'\n');
}

} // namespace ObjectTransfer
