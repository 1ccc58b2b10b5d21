// The Merge File Editor's grid.
#include "mergeeditor/RecordGrid.h"

#include "mergeeditor/MergeRecordModel.h"

#include <QHeaderView>

RecordGrid::RecordGrid(MergeRecordModel& records, int columnWidth, QWidget* parent)
    : QTableView(parent), records_(records) {
    setObjectName(QStringLiteral("Thegrid"));
    setModel(&records);
    // Also the columns of a file with more fields than the grid has at first.
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    // The header row is fixed and the grid has no fixed column; clicking the header does nothing.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are edited through the edit box only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // Rows of one height, so a million of them cost no measuring.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(&records, &MergeRecordModel::namesColumnsChanged, this, &RecordGrid::hideColumnNames);
    // New rows show every row again.
    connect(&records, &MergeRecordModel::modelReset, this, &RecordGrid::hideColumnNames);
}

void RecordGrid::hideColumnNames() {
    setRowHidden(0, records_.namesColumns());
}
