// Copying an SVG document without its references to other files.
#include "render/SvgPicture.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QImageReader>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace SvgPicture {
namespace {

QStringView localName(QStringView qualifiedName) {
    return qualifiedName.sliced(qualifiedName.lastIndexOf(u':') + 1);
}

// The elements that draw a picture given by a reference.
bool namesAPicture(QStringView qualifiedName) {
    const QStringView name = localName(qualifiedName);
    return name == u"image" || name == u"feImage";
}

// The bytes of a data: URL ("data:[type][;base64],payload").
QByteArray dataOf(QStringView url) {
    const qsizetype comma = url.indexOf(u',');
    if (comma < 0)
        return {};
    const QByteArray payload = url.sliced(comma + 1).toLatin1();
    return url.first(comma).endsWith(u";base64", Qt::CaseInsensitive)
               ? QByteArray::fromBase64(payload)
               : QByteArray::fromPercentEncoding(payload);
}

// Only raster data embedded in the document is safe to draw: an embedded SVG document would be
// rendered without this filter, and any other reference names a file.
bool isEmbeddedRaster(QStringView href) {
    if (!href.trimmed().startsWith(u"data:", Qt::CaseInsensitive))
        return false;
    QByteArray data = dataOf(href.trimmed());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return !format.isEmpty() && !format.startsWith("svg");
}

bool isSafeImage(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes)
        if (localName(attribute.qualifiedName()) == u"href" && !isEmbeddedRaster(attribute.value()))
            return false;
    return true;
}

// Copies one start tag with its names as written, so that prefixed attributes such as
// xlink:href reach the renderer under the names it looks for.
void copyStartElement(const QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

} // namespace

std::optional<QByteArray> selfContained(const QByteArray& svg) {
    if (svg.startsWith("\x1f\x8b"))
        return std::nullopt;
    QXmlStreamReader reader(svg);
    // Namespace declarations then read as the plain attributes they are written as.
    reader.setNamespaceProcessing(false);
    QByteArray copy;
    QXmlStreamWriter writer(&copy);
    writer.writeStartDocument();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (namesAPicture(reader.qualifiedName()) && !isSafeImage(reader.attributes()))
                reader.skipCurrentElement();
            else
                copyStartElement(reader, writer);
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            // The document type, processing instructions, comments and unresolved entities
            // draw nothing; leaving them out leaves no way to name another file.
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    writer.writeEndDocument();
    return copy;
}

} // namespace SvgPicture
