// SVG pictures that reach nothing outside their own file. The SVG renderer loads the file named
// by an <image> element, and that file may be the picture itself (endless recursion), a FIFO
// (a wait for ever) or a device; such elements are left out before the renderer sees the text.
#pragma once

#include <QByteArray>
#include <optional>

namespace SvgPicture {

// The document with every picture element (<image>, <feImage>) left out that names a file or
// embeds another SVG document; pictures embedded as raster data stay. No value for text that is not
// well-formed XML (or is compressed).
std::optional<QByteArray> selfContained(const QByteArray& svg);

} // namespace SvgPicture
