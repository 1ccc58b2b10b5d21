// The Merge File Editor's records.
#include "mergeeditor/MergeRecordModel.h"

#include <algorithm>

namespace {

void appendLength(QByteArray& packed, qsizetype length) {
    while (length >= 0x80) {
        packed += char(0x80 | (length & 0x7F));
        length >>= 7;
    }
    packed += char(length);
}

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

MergeRecordModel::MergeRecordModel(int fieldCount, QObject* parent)
    : QAbstractTableModel(parent), fieldCount_(fieldCount) {}

int MergeRecordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int MergeRecordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fieldCount_;
}

QVariant MergeRecordModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

QVariant MergeRecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QStringLiteral("Field %1").arg(section + 1);
    return section + 1;
}

Qt::ItemFlags MergeRecordModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString MergeRecordModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount_ || column < 0 || column >= fieldCount_)
        return {};
    if (const auto changed = changedRows_.constFind(row); changed != changedRows_.cend())
        return changed->at(column);
    if (size_t(row) >= packedRowStart_.size())
        return {};
    const char* at = packed_.constData() + packedRowStart_[size_t(row)];
    for (int skipped = 0; skipped < column; ++skipped)
        at += readLength(at);
    const qsizetype length = readLength(at);
    return QString::fromUtf8(at, length);
}

QStringList MergeRecordModel::cells(int row) const {
    if (const auto changed = changedRows_.constFind(row); changed != changedRows_.cend())
        return *changed;
    QStringList cells(fieldCount_);
    if (row < 0 || size_t(row) >= packedRowStart_.size())
        return cells;
    const char* at = packed_.constData() + packedRowStart_[size_t(row)];
    for (QString& cell : cells) {
        const qsizetype length = readLength(at);
        cell = QString::fromUtf8(at, length);
        at += length;
    }
    return cells;
}

QList<QStringList> MergeRecordModel::rows() const {
    QList<QStringList> all;
    all.reserve(rowCount_);
    for (int row = 0; row < rowCount_; ++row)
        all << cells(row);
    return all;
}

void MergeRecordModel::setText(int row, int column, const QString& newText) {
    if (row < 0 || row >= rowCount_ || column < 0 || column >= fieldCount_ ||
        text(row, column) == newText)
        return;
    auto changed = changedRows_.find(row);
    if (changed == changedRows_.end())
        changed = changedRows_.insert(row, cells(row));
    (*changed)[column] = newText;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void MergeRecordModel::appendRows(int count) {
    if (count <= 0)
        return;
    beginInsertRows({}, rowCount_, rowCount_ + count - 1);
    rowCount_ += count;
    endInsertRows();
}

void MergeRecordModel::beginReplacingRows(qint64 expectedBytes) {
    beginResetModel();
    rowCount_ = 0;
    packed_ = QByteArray();
    packedRowStart_ = {};
    changedRows_.clear();
    // A record takes fewer bytes here than in the file: a length byte for two quotes and a comma.
    // A file larger than any the grid can hold gets no head start.
    constexpr qint64 mostReserved = qint64(1) << 29;
    if (expectedBytes > 0)
        packed_.reserve(qsizetype(std::min(expectedBytes, mostReserved)));
}

void MergeRecordModel::addRow(const QStringList& cells) {
    packedRowStart_.push_back(packed_.size());
    for (int column = 0; column < fieldCount_; ++column) {
        const QByteArray bytes = column < cells.size() ? cells[column].toUtf8() : QByteArray();
        appendLength(packed_, bytes.size());
        packed_ += bytes;
    }
    ++rowCount_;
}

void MergeRecordModel::endReplacingRows(int emptyRowsAfter) {
    packed_.squeeze();
    packedRowStart_.shrink_to_fit();
    rowCount_ += std::max(0, emptyRowsAfter);
    endResetModel();
}

void MergeRecordModel::replaceRows(const QList<QStringList>& rows, int emptyRowsAfter) {
    beginReplacingRows();
    for (const QStringList& row : rows)
        addRow(row);
    endReplacingRows(emptyRowsAfter);
}

qint64 MergeRecordModel::bytesHeld() const {
    qint64 bytes = packed_.capacity() + qint64(packedRowStart_.capacity() * sizeof(qint64));
    for (const QStringList& row : changedRows_)
        for (const QString& cell : row)
            bytes += qint64(sizeof(QString)) + cell.capacity() * qint64(sizeof(QChar));
    return bytes;
}
