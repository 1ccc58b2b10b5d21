// The Merge File Editor opened from the designer's File menu, with the helpers its tests share:
// clicks on the grid's cells, keys typed into the edit box, files written and read back.
#pragma once

#include "DesignerFixture.h"
#include "mergeeditor/MergeEditorWindow.h"
#include "print/RecordingSurface.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

constexpr int fields = MergeEditorWindow::fieldCount;

// A recording surface that hands its calls to the test when the window is done with it.
class KeptRecording : public RecordingSurface {
public:
    explicit KeptRecording(std::vector<Call>& sink) : sink_(sink) {}
    ~KeptRecording() override { sink_ = calls; }

private:
    std::vector<Call>& sink_;
};

inline QStringList row(const QStringList& first) {
    QStringList cells = first;
    cells.resize(fields);
    return cells;
}

class MergeEditorWindowTest : public DesignerFixture {
protected:
    // Opens the window from the Form Editor's File menu.
    MergeEditorWindow* open() {
        start();
        QApplication::setActiveWindow(window.get());
        find("mnuMergeEditor")->trigger();
        merge = window->findChild<MergeEditorWindow*>("Editorform");
        EXPECT_NE(merge, nullptr);
        return merge;
    }

    QTableView* grid() const { return merge->findChild<QTableView*>("Thegrid"); }
    QPlainTextEdit* entry() const { return merge->findChild<QPlainTextEdit*>("Entry"); }
    QAction* command(const char* name) const {
        QAction* action = merge->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    QString cell(int r, int c) const { return grid()->model()->index(r, c).data().toString(); }
    QPoint current() const {
        return {grid()->currentIndex().row(), grid()->currentIndex().column()};
    }
    QList<QPoint> selected() const {
        QList<QPoint> cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes())
            cells << QPoint(index.row(), index.column());
        return cells;
    }

    void clickCell(int r, int c) {
        grid()->scrollTo(grid()->model()->index(r, c));
        const QRect rect = grid()->visualRect(grid()->model()->index(r, c));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Types into the edit box as the user does; "\n" is Enter, "\r" is Ctrl+Enter.
    void type(const QString& keys) {
        for (const QChar key : keys) {
            if (key == u'\n')
                QTest::keyClick(entry(), Qt::Key_Return);
            else if (key == u'\r')
                QTest::keyClick(entry(), Qt::Key_Return, Qt::ControlModifier);
            else
                QTest::keyClicks(entry(), QString(key));
        }
    }
    // Fills record rows (table rows) by clicking their first cell and typing, Enter after each
    // cell.
    void fillRow(int r, const QStringList& cells) {
        clickCell(r, 0);
        for (const QString& text : cells)
            type(text + u'\n');
    }
    bool saveAs(const QString& path) {
        prompts.answerFile(path);
        command("mnuEditorSaveAs")->trigger();
        return QFile::exists(path);
    }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    QList<QStringList> gridRows(int count) const { return merge->rows().mid(0, count); }
    QString path(const QString& name) const { return programFolder.filePath(name); }

    QPointer<MergeEditorWindow> merge;
};
