// Whether an import file's first record names its columns, as spreadsheets export them
// ("name,street,city,zip").
#pragma once

#include <QStringList>
#include <optional>

namespace ImportHeader {

// Every field of the first record is text that is no number, and none is the same as the
// second record's field in its column.
bool likely(const QStringList& first, const std::optional<QStringList>& second);

} // namespace ImportHeader
