// What the Text Panel and the Rotated Text Panel have in common: a text entry, the Bold,
// Underline and Italic boxes, the Fonts, ASCII Char, Numbering, Import, Snap-to-Grid and Color
// buttons. The panel keeps its controls to itself and tells what the user did by its signals;
// filling it from an object tells nothing.
#pragma once

#include <QFrame>
#include <QList>
#include <array>

class FieldImport;
class QCheckBox;
class QPushButton;

class TextEntryPanel : public QFrame {
    Q_OBJECT
public:
    explicit TextEntryPanel(QWidget* parent);

    virtual QString entryText() const = 0;
    // Writes a whole text into the entry as typing would: `typed` follows.
    virtual void writeEntry(const QString& text) = 0;
    // Puts the text at the entry's cursor and the focus into the entry.
    virtual void insertText(const QString& text) = 0;
    virtual void focusEntry() = 0;

    void showStyles(bool bold, bool underline, bool italic);
    void closeFieldList();

signals:
    void typed(const QString& text);
    // The focus left the entry: typing after it comes back is a new step.
    void entryLeft();
    // The entry's selection, undo history or text changed (for the Edit menu).
    void entryStateChanged();
    // Box 0 Bold, 1 Underline, 2 Italic.
    void styleChosen(int box, bool on);
    void fontsPressed();
    void asciiPressed();
    void colourPressed();
    void numberingPressed();
    void snapPressed();
    void fieldsImported(const QList<int>& fields);
    void blankFieldChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Connects the shared controls, once the panel made them; `entry` is watched for the focus.
    void connectShared(QWidget* entry);
    // The import list opened afresh, its blank entry chosen or none, while it is hidden.
    void presetFieldList(bool blankChosen);

    std::array<QCheckBox*, 3> styles_{};
    QPushButton* fonts_ = nullptr;
    QPushButton* ascii_ = nullptr;
    QPushButton* numbering_ = nullptr;
    QPushButton* colour_ = nullptr;
    QPushButton* snap_ = nullptr;
    FieldImport* import_ = nullptr;

private:
    QWidget* entry_ = nullptr;
};
