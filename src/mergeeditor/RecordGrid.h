// The Merge File Editor's grid ("Thegrid"): a record a row, a field a column, one cell chosen at
// a time and edited through the edit box above it. A first line of column names is no row of
// the grid: its names are the column titles.
#pragma once

#include <QTableView>

class MergeRecordModel;

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(MergeRecordModel& records, int columnWidth, QWidget* parent = nullptr);

private:
    void hideColumnNames();

    MergeRecordModel& records_;
};
