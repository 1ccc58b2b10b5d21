// The records in the Merge File Editor's grid, a fixed number of cells a row, held compactly:
// the rows read from a file as one block of UTF-8 text, only the rows changed since as lists of
// cells. A file of a million records costs about its own size, where a table of cell items costs
// a kilobyte a record.
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <vector>

class MergeRecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MergeRecordModel(int fieldCount, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // "Field 1" to "Field n" across.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Cells are chosen in the grid and edited through the window's edit box.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString text(int row, int column) const;
    QStringList cells(int row) const;
    // Every row's cells, first row first.
    QList<QStringList> rows() const;
    // Changes the cell; a cell that holds the text already stays as it is.
    void setText(int row, int column, const QString& text);
    void appendRows(int count);

    // Replaces every row: the rows added between the two calls, then `emptyRowsAfter` empty ones.
    // `expectedBytes`, the size of the file they come from, saves growing the rows step by step.
    void beginReplacingRows(qint64 expectedBytes = 0);
    void addRow(const QStringList& cells);
    void endReplacingRows(int emptyRowsAfter);
    // The same at once.
    void replaceRows(const QList<QStringList>& rows, int emptyRowsAfter);

    // Bytes the rows take, for checking that they stay compact.
    qint64 bytesHeld() const;

private:
    int fieldCount_;
    int rowCount_ = 0;
    // The rows read: each cell its UTF-8 length (seven bits a byte, low bits first) and bytes.
    QByteArray packed_;
    std::vector<qint64> packedRowStart_;
    QHash<int, QStringList> changedRows_;
};
