// The design's data file in the designer: View > "Data File..." chooses the import file whose
// column names the Import lists show ("3 - city"), and View > "Show Data" draws the placeholders
// with the values of the record chosen in the record bar (number box, previous and next), as
// that record's label prints. The form file keeps the data file; the placeholders keep field
// numbers, so the design prints the same with any import file.
#pragma once

#include "merge/MergeFields.h"

#include <QObject>
#include <QStringList>

class Canvas;
class DesignDocument;
class PropertyPanels;
class Prompts;
class QAction;
class QLabel;
class QMenu;
class QSpinBox;
class QWidget;

class ShowDataCommands : public QObject {
    Q_OBJECT
public:
    // Adds its commands to the View menu and its record bar to the window's status bar.
    ShowDataCommands(QWidget& window, DesignDocument& document, Prompts& prompts,
                     PropertyPanels& panels, Canvas& canvas, QMenu& viewMenu);

    // Shows the record with this number (counted from 1 after a header line).
    void showRecord(int number);

private:
    void chooseDataFile();
    void toggleShowData(bool on);
    // Reads the data file's column names and counts its records, after it changed.
    void readDataFile();
    void showChosenRecord();

    QWidget& window_;
    DesignDocument& document_;
    Prompts& prompts_;
    PropertyPanels& panels_;
    Canvas& canvas_;
    QAction* showData_ = nullptr;
    QWidget* recordBar_ = nullptr;
    QSpinBox* record_ = nullptr;
    QLabel* recordCount_ = nullptr;
    QStringList names_;
    qint64 records_ = 0;
};
