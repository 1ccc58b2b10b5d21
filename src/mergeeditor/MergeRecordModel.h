// The records in the Merge File Editor's grid, held compactly: the rows read from a file as one
// block of UTF-8 text, only the rows changed since as lists of cells. A file of a million
// records costs about its own size, where a table of cell items costs a kilobyte a record.
// The first row may name the columns: its cells are then the column titles.
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>
#include <vector>

class MergeRecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `fieldCount` columns at least; a file with longer records gets more.
    explicit MergeRecordModel(int fieldCount, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // "Field 1" to "Field n" across, or the names the first row gives them.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Cells are chosen in the grid and edited through the window's edit box.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Empty rows.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    QString text(int row, int column) const;
    // The row's cells, one a column.
    QStringList cells(int row) const;
    // Every row's cells, first row first.
    QList<QStringList> rows() const;
    // Changes the cell; a cell that holds the text already stays as it is.
    void setText(int row, int column, const QString& text);
    void setCells(int row, const QStringList& cells);
    void appendRows(int count);

    // Whether the first row holds the columns' names.
    bool namesColumns() const { return namesColumns_; }
    void setNamesColumns(bool names);

    // Replaces every row: the rows added between the two calls, then `emptyRowsAfter` empty ones.
    // `expectedBytes`, the size of the file they come from, saves growing the rows step by step.
    void beginReplacingRows(qint64 expectedBytes = 0);
    void addRow(const QStringList& cells);
    void endReplacingRows(int emptyRowsAfter);
    // The same at once.
    void replaceRows(const QList<QStringList>& rows, int emptyRowsAfter);

    // Bytes the rows take, for checking that they stay compact.
    qint64 bytesHeld() const;

signals:
    void namesColumnsChanged(bool names);

private:
    // Where a row's cells are: from this offset of packed_, in edited_ (see editedSlot), or
    // nowhere for an empty row.
    using Place = qint64;
    static constexpr Place emptyRow = -1;
    static bool isEdited(Place place) { return place < emptyRow; }
    static qsizetype editedSlot(Place place) { return qsizetype(-place - 2); }
    static Place editedPlace(qsizetype slot) { return -Place(slot) - 2; }

    Place storeEdited(QStringList cells);
    void dropRow(Place place);
    void announceTitlesChanged();

    const int fewestColumns_;
    int columnCount_;
    bool namesColumns_ = false;
    // The rows read: each its cell count, then each cell its UTF-8 length (seven bits a byte,
    // low bits first) and bytes.
    QByteArray packed_;
    std::vector<Place> places_;
    std::vector<QStringList> edited_;
    std::vector<qsizetype> freeSlots_;
};
