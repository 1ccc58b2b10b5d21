// The Merge File Editor's records.
#include "mergeeditor/MergeRecordModel.h"

#include <algorithm>

namespace {

// Writes seven bits a byte, low bits first, with the high bit set on every byte but the last: 300
// gives 0xAC (0x80 | 44), then 0x02; lengths below 128 take one byte.
void appendLength(QByteArray& packed, qsizetype length) {
    while (length >= 0x80) {
        packed += char(0x80 | (length & 0x7F));
        length >>= 7;
    }
    packed += char(length);
}

// Reverses appendLength and leaves `at` just past the bytes read: 0xAC, 0x02 gives 44 | 2 << 7 =
// 300.
qsizetype readLength(const char*& at) {
    qsizetype length = 0;
    int shift = 0;
    unsigned char byte = 0;
    do {
        byte = static_cast<unsigned char>(*at++);
        length |= qsizetype(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return length;
}

} // namespace

// fewestColumns_ keeps fieldCount so each replacement of the rows starts again from that many
// columns.
MergeRecordModel::MergeRecordModel(int fieldCount, QObject* parent)
    : QAbstractTableModel(parent), fewestColumns_(fieldCount), columnCount_(fieldCount) {}

int MergeRecordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(places_.size());
}

int MergeRecordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant MergeRecordModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

// Rows are numbered from 1. A named column shows its name with "Field n" as the tooltip: section 2
// named "City" shows "City" and the tooltip "Field 3"; an empty name shows "Field n" and no
// tooltip.
QVariant MergeRecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const QString number = QStringLiteral("Field %1").arg(section + 1);
    const QString name = namesColumns_ ? text(0, section) : QString();
    if (role == Qt::ToolTipRole && !name.isEmpty())
        return number;
    if (role != Qt::DisplayRole)
        return {};
    return name.isEmpty() ? number : name;
}

Qt::ItemFlags MergeRecordModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Out-of-range cells are empty. An edited row reads its list, and value() gives empty past its
// end; a packed row skips the cell count and earlier cells, and a column beyond the record's count
// is empty.
QString MergeRecordModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount_)
        return {};
    const Place place = places_[size_t(row)];
    if (isEdited(place))
        return edited_[size_t(editedSlot(place))].value(column);
    if (place == emptyRow)
        return {};
    const char* at = packed_.constData() + place;
    const qsizetype count = readLength(at);
    if (column >= count)
        return {};
    for (int skipped = 0; skipped < column; ++skipped)
        at += readLength(at);
    const qsizetype length = readLength(at);
    return QString::fromUtf8(at, length);
}

// Always columnCount_ entries: a shorter record is padded with empty strings.
QStringList MergeRecordModel::cells(int row) const {
    QStringList cells(columnCount_);
    if (row < 0 || row >= rowCount())
        return cells;
    const Place place = places_[size_t(row)];
    if (isEdited(place)) {
        const QStringList& edited = edited_[size_t(editedSlot(place))];
        std::copy_n(edited.cbegin(), std::min(edited.size(), cells.size()), cells.begin());
    } else if (place != emptyRow) {
        const char* at = packed_.constData() + place;
        const qsizetype count = readLength(at);
        for (qsizetype column = 0; column < count; ++column) {
            const qsizetype length = readLength(at);
            cells[column] = QString::fromUtf8(at, length);
            at += length;
        }
    }
    return cells;
}

QList<QStringList> MergeRecordModel::rows() const {
    QList<QStringList> all;
    all.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        all << cells(row);
    return all;
}

// Reuses the most recently freed slot before growing edited_; slot 0 becomes place -2, slot 3
// place -5.
MergeRecordModel::Place MergeRecordModel::storeEdited(QStringList cells) {
    cells.resize(columnCount_);
    if (freeSlots_.empty()) {
        edited_.push_back(std::move(cells));
        return editedPlace(qsizetype(edited_.size()) - 1);
    }
    const qsizetype slot = freeSlots_.back();
    freeSlots_.pop_back();
    edited_[size_t(slot)] = std::move(cells);
    return editedPlace(slot);
}

// Packed and empty rows have nothing to free; a packed row's bytes stay in packed_ until the rows
// are next replaced.
void MergeRecordModel::dropRow(Place place) {
    if (!isEdited(place))
        return;
    edited_[size_t(editedSlot(place))] = QStringList();
    freeSlots_.push_back(editedSlot(place));
}

// Row 0 supplies the column titles only while it names the columns.
void MergeRecordModel::announceTitlesChanged() {
    if (namesColumns_)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

// Unchanged text returns with no signal. The first change copies the row's cells out of packed_
// into an edited slot; later changes write into that slot.
void MergeRecordModel::setText(int row, int column, const QString& newText) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount_ ||
        text(row, column) == newText)
        return;
    Place& place = places_[size_t(row)];
    if (!isEdited(place))
        place = storeEdited(cells(row));
    edited_[size_t(editedSlot(place))][column] = newText;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    if (row == 0)
        announceTitlesChanged();
}

void MergeRecordModel::setCells(int row, const QStringList& newCells) {
    if (row < 0 || row >= rowCount() || cells(row) == newCells)
        return;
    Place& place = places_[size_t(row)];
    // Dropping first puts the old slot on freeSlots_, so storeEdited takes that same slot back.
    dropRow(place);
    place = storeEdited(newCells);
    emit dataChanged(index(row, 0), index(row, columnCount_ - 1), {Qt::DisplayRole, Qt::EditRole});
    if (row == 0)
        announceTitlesChanged();
}

void MergeRecordModel::appendRows(int count) {
    insertRows(rowCount(), count);
}

// Inserting at row 0 moves the old first row down, so the titles change.
bool MergeRecordModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count <= 0 || row < 0 || row > rowCount())
        return false;
    beginInsertRows({}, row, row + count - 1);
    places_.insert(places_.begin() + row, size_t(count), emptyRow);
    endInsertRows();
    if (row == 0)
        announceTitlesChanged();
    return true;
}

bool MergeRecordModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count <= 0 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    const auto first = places_.begin() + row;
    // Edited slots are freed before their places are erased.
    std::for_each(first, first + count, [this](Place place) { dropRow(place); });
    places_.erase(first, first + count);
    endRemoveRows();
    if (row == 0)
        announceTitlesChanged();
    return true;
}

void MergeRecordModel::setNamesColumns(bool names) {
    if (names == namesColumns_)
        return;
    namesColumns_ = names;
    // namesColumnsChanged lets the grid hide or show row 0.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
    emit namesColumnsChanged(names);
}

void MergeRecordModel::beginReplacingRows(qint64 expectedBytes) {
    beginResetModel();
    packed_ = QByteArray();
    places_ = {};
    edited_ = {};
    freeSlots_ = {};
    columnCount_ = fewestColumns_;
    // A record takes fewer bytes here than in the file: a length byte for two quotes and a comma.
    // A file larger than any the grid can hold gets no head start.
    constexpr qint64 mostReserved = qint64(1) << 29;
    // A zero or negative size reserves nothing.
    if (expectedBytes > 0)
        packed_.reserve(qsizetype(std::min(expectedBytes, mostReserved)));
}

void MergeRecordModel::addRow(const QStringList& cells) {
    // The row's place is the offset where its cell count starts.
    places_.push_back(packed_.size());
    appendLength(packed_, cells.size());
    for (const QString& cell : cells) {
        const QByteArray bytes = cell.toUtf8();
        appendLength(packed_, bytes.size());
        packed_ += bytes;
    }
    // A record with 12 cells widens the grid to 12 columns; a shorter one leaves the count as it
    // is.
    columnCount_ = std::max(columnCount_, int(cells.size()));
}

void MergeRecordModel::endReplacingRows(int emptyRowsAfter) {
    // Drops any capacity reserved beyond the bytes read; a negative emptyRowsAfter adds no rows.
    packed_.squeeze();
    places_.insert(places_.end(), size_t(std::max(0, emptyRowsAfter)), emptyRow);
    places_.shrink_to_fit();
    endResetModel();
}

void MergeRecordModel::replaceRows(const QList<QStringList>& rows, int emptyRowsAfter) {
    // No size hint, so packed_ grows as rows are added.
    beginReplacingRows();
    for (const QStringList& row : rows)
        addRow(row);
    endReplacingRows(emptyRowsAfter);
}

qint64 MergeRecordModel::bytesHeld() const {
    // Counts capacities, not sizes, so reserved but unused memory shows; each edited cell adds its
    // QString object and its UTF-16 capacity.
    qint64 bytes = packed_.capacity() + qint64(places_.capacity() * sizeof(Place));
    for (const QStringList& row : edited_)
        for (const QString& cell : row)
            bytes += qint64(sizeof(QString)) + cell.capacity() * qint64(sizeof(QChar));
    return bytes;
}
