// The pieces the property panels are built of: the silver frame with its caption, lists as
// large as their entries, buttons, labels and the Bold, Underline and Italic boxes, all added
// to the panel's column from top to bottom.
#pragma once

#include <QAbstractItemView>
#include <QStringList>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace PanelParts {

// Gives the panel its name, its silver look, its column and its bold caption (none if empty).
void setUpPanel(QFrame* panel, const char* name, const QString& caption);

// A list as large as its entries, so that it shows them all without scrolling: one entry a row,
// or `columns` entries a row from left to right where the panel is too short for one a row.
QListWidget* makeList(QWidget* panel, const char* name, const QStringList& entries,
                      QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection,
                      int columns = 1);
QPushButton* makeButton(QWidget* panel, const char* name, const QString& caption);
QLabel* makeLabel(QWidget* panel, const QString& caption, const char* name = nullptr);
std::array<QCheckBox*, 3> makeStyleBoxes(QWidget* panel, const QString& arrayName);
// Puts the last `count` controls added to the panel side by side in one row.
void joinLastInRow(QWidget* panel, int count);
// The field list of an Import button: the blank entry, then fields 1 to 15, in rows of four.
QListWidget* makeFieldList(QWidget* panel, const char* name, QAbstractItemView::SelectionMode mode);
// A field list names the fields of the design's data file: "3 - city" at position 3, for as
// many columns as the file has names (at most the 60 fields of a record); no names: fields 1 to
// 15 as a number each, as without a data file.
void nameFields(QListWidget* list, const QStringList& names);
// The list shows `row` without telling anyone: no user chose it.
void showRow(QListWidget* list, int row);

// Each control of a panel has a letter of its own, and none of them opens a menu of the Form
// Editor (File, Edit, Objects, Formats, Tools, View, Help).
inline const QString snapCaption = QStringLiteral("Snap-to-&Grid");
inline const QString fontsCaption = QStringLiteral("Font&s");
inline const QString importCaption = QStringLiteral("Im&port ");
inline const QStringList styleNames{"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

} // namespace PanelParts
