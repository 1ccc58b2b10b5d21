// The data file and the shown record of the designer.
#include "editor/ShowDataCommands.h"

#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/PropertyPanels.h"
#include "merge/ImportRecords.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <limits>

namespace {

const QString dataFileFilter =
    QStringLiteral("Text and CSV files (*.txt *.csv *.tsv);;All files (*)");

QToolButton* makeStepButton(QWidget* bar, const char* name, Qt::ArrowType arrow,
                            const QString& tip) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ShowDataCommands::ShowDataCommands(QWidget& window, DesignDocument& document, Prompts& prompts,
                                   PropertyPanels& panels, Canvas& canvas, QMenu& viewMenu)
    : QObject(&window), window_(window), document_(document), prompts_(prompts), panels_(panels),
      canvas_(canvas) {
    viewMenu.addSeparator();
    QAction* dataFile = viewMenu.addAction(QStringLiteral("&Data File..."));
    dataFile->setObjectName("mnuDataFile");
    connect(dataFile, &QAction::triggered, this, &ShowDataCommands::chooseDataFile);
    showData_ = viewMenu.addAction(QStringLiteral("&Show Data"));
    showData_->setObjectName("mnuShowData");
    showData_->setCheckable(true);
    connect(showData_, &QAction::toggled, this, &ShowDataCommands::toggleShowData);

    recordBar_ = new QWidget(&window);
    recordBar_->setObjectName("Recordbar");
    auto* row = new QHBoxLayout(recordBar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QToolButton* previous =
        makeStepButton(recordBar_, "Previousrecord", Qt::LeftArrow, tr("Previous record"));
    record_ = new QSpinBox(recordBar_);
    record_->setObjectName("Recordnumber");
    record_->setPrefix(tr("Record "));
    // The range is 1 to 1 until a data file has been read.
    record_->setRange(1, 1);
    recordCount_ = new QLabel(recordBar_);
    recordCount_->setObjectName("Recordcount");
    QToolButton* next = makeStepButton(recordBar_, "Nextrecord", Qt::RightArrow, tr("Next record"));
    for (QWidget* control : {static_cast<QWidget*>(previous), static_cast<QWidget*>(record_),
                             static_cast<QWidget*>(recordCount_), static_cast<QWidget*>(next)})
        row->addWidget(control);
    // The record bar joins the status bar only if the window has one named "StatusBar". Otherwise
    // it stays a child of the window, hidden below.
    if (auto* bar = window.findChild<QStatusBar*>(QStringLiteral("StatusBar")))
        bar->addWidget(recordBar_);
    recordBar_->hide();
    // stepBy keeps the value within the spin box's range. Any real change emits valueChanged,
    // which redraws the chosen record.
    connect(previous, &QToolButton::clicked, record_, [this] { record_->stepBy(-1); });
    connect(next, &QToolButton::clicked, record_, [this] { record_->stepBy(1); });
    connect(record_, &QSpinBox::valueChanged, this, &ShowDataCommands::showChosenRecord);

    // A new data file or a reset document rereads the names and the record count.
    connect(&document_, &DesignDocument::dataFileChanged, this, &ShowDataCommands::readDataFile);
    connect(&document_, &DesignDocument::reset, this, &ShowDataCommands::readDataFile);
}

void ShowDataCommands::showRecord(int number) {
    // Values outside the range are clamped. A value equal to the current one emits no
    // valueChanged, so nothing is redrawn.
    record_->setValue(number);
}

void ShowDataCommands::chooseDataFile() {
    const QString current = document_.design().DataFile;
    const QString path = prompts_.openFileName(
        QStringLiteral("Data File"), current.isEmpty() ? QString() : QFileInfo(current).path(),
        dataFileFilter);
    if (path.isEmpty())
        return;
    // Choosing the current file again rereads it here. A different path goes through the document,
    // whose dataFileChanged signal leads to readDataFile.
    if (path == current)
        readDataFile();
    else
        document_.setDataFile(path);
}

void ShowDataCommands::toggleShowData(bool on) {
    // Turning Show Data on without a data file asks for one first.
    if (on && document_.design().DataFile.isEmpty())
        chooseDataFile();
    // If no file was chosen, the check is undone with the action's signals blocked, so
    // toggleShowData is not entered again.
    if (on && document_.design().DataFile.isEmpty()) {
        const QSignalBlocker quiet(showData_);
        showData_->setChecked(false);
        return;
    }
    // Turning the command off hides the record bar and sends nullopt, so the canvas stops showing
    // a record.
    recordBar_->setVisible(on);
    if (on)
        showChosenRecord();
    else
        canvas_.showRecord(std::nullopt);
}

// The file is read through once: its names, and its records counted for the number box.
void ShowDataCommands::readDataFile() {
    // Names and count are cleared first, so an empty path or an unreadable file leaves no column
    // names and a count of 0.
    names_.clear();
    records_ = 0;
    const QString path = document_.design().DataFile;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        ImportRecords records(file, path, ImportSettings{});
        names_ = records.columnNames();
        // The records are counted by skipping through them without keeping their fields.
        for (; !records.atEnd(); records.skip())
            ++records_;
    }
    panels_.nameFields(names_);
    {
        const QSignalBlocker quiet(record_);
        // The maximum is at least 1, so the box stays valid with no records, and at most the int
        // limit, as the box holds an int. Signals are blocked, so a value clamped by the new range
        // does not redraw here. For example, 0 records give a range of 1 to 1 and the text "of 0".
        record_->setRange(1, int(std::clamp<qint64>(records_, 1, std::numeric_limits<int>::max())));
    }
    recordCount_->setText(tr("of %1").arg(records_));
    // Unchecking emits toggled, which runs toggleShowData(false) to hide the bar and clear the
    // canvas.
    if (path.isEmpty() && showData_->isChecked())
        showData_->setChecked(false);
    else if (showData_->isChecked())
        showChosenRecord();
}

void ShowDataCommands::showChosenRecord() {
    // Nothing is drawn while Show Data is off.
    if (!showData_->isChecked())
        return;
    ObjectPainter::ShownRecord shown;
    const int number = record_->value();
    // The offset counts from 0, so record 1 is offset 0.
    shown.labelOffset = number - 1;
    const QString path = document_.design().DataFile;
    QFile file(path);
    // If the file cannot be opened, only the offset is set and the fields stay as
    // default-constructed.
    if (file.open(QIODevice::ReadOnly)) {
        ImportRecords records(file, path, ImportSettings{});
        // The loop skips number - 1 records and stops early at the end of the file. For example,
        // record 3 skips two records and reads the third.
        for (int passed = 1; passed < number && !records.atEnd(); ++passed)
            records.skip();
        records.readFields(shown.fields);
    }
    // The file is opened and read again for every record shown; only the names and the count are
    // kept between calls.
    canvas_.showRecord(shown);
}
