// The Rotated Text Panel.
#include "editor/RotatedTextPanel.h"

#include "document/RotatedPart.h"
#include "editor/FieldImport.h"
#include "editor/PanelParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace PanelParts;

// The "input" Tag makes SelectedObjectCommands leave arrow and other keys typed here to the entry.
RotatedTextPanel::RotatedTextPanel(QWidget* parent) : TextEntryPanel(parent) {
    setUpPanel(this, "Rotatepanel", QStringLiteral("Rotated Text Panel"));
    makeLabel(this, QStringLiteral("Text Edit"));
    entry_ = new QLineEdit(this);
    entry_->setObjectName("Field(1)");
    entry_->setProperty("Tag", QStringLiteral("input"));
    layout()->addWidget(entry_);
    fonts_ = makeButton(this, "Fontbutton2", fontsCaption);
    ascii_ = makeButton(this, "Ansibutton2", QStringLiteral("&ASCII Char"));
    joinLastInRow(this, 2);
    styles_ = makeStyleBoxes(this, QStringLiteral("Fontprop2"));
    joinLastInRow(this, 3);
    QPushButton* importButton = makeButton(this, "Importbutton3", importCaption);
    import_ = new FieldImport(importButton,
                              makeFieldList(this, "Importlist3", QAbstractItemView::MultiSelection),
                              false, this);
    numbering_ = makeButton(this, "Numberingbutton2", QStringLiteral("&Numbering"));
    QLabel* rotation = makeLabel(this, QStringLiteral("&Rotation"), "Label6");
    rotations_ = new QComboBox(this);
    rotation->setBuddy(rotations_);
    rotations_->setObjectName("Rotatelist");
    // The item order must match RotatedPanelCommands::angleOf.
    rotations_->addItems({"None", "Down", "Up", "Upside"});
    rotations_->setCurrentIndex(0);
    layout()->addWidget(rotations_);
    snap_ = makeButton(this, "Command3", snapCaption);
    colour_ = makeButton(this, "Command2", QStringLiteral("&Color"));
    joinLastInRow(this, 2);

    connectShared(entry_);
    connect(entry_, &QLineEdit::textChanged, this, &RotatedTextPanel::typed);
    connect(entry_, &QLineEdit::selectionChanged, this, &RotatedTextPanel::entryStateChanged);
    connect(entry_, &QLineEdit::textChanged, this, &RotatedTextPanel::entryStateChanged);
    // QComboBox::activated fires only on user interaction, so setCurrentIndex in load never emits
    // rotationChosen.
    connect(rotations_, &QComboBox::activated, this, &RotatedTextPanel::rotationChosen);
}

// The blocker keeps the load from emitting typed or entryStateChanged through textChanged;
// entryStateChanged is then emitted once on purpose. For example, the caption " Total " shows as
// "Total", and the placeholder shows as an empty entry.
void RotatedTextPanel::load(const RotatedPart& rotated) {
    {
        const QSignalBlocker quiet(entry_);
        // The caption keeps a blank on each side of the typed text; the entry shows the text.
        entry_->setText(rotated.Caption == u"Text Placeholder" ? QString()
                                                               : rotated.Caption.trimmed());
    }
    emit entryStateChanged();
    showStyles(rotated.FontBold, rotated.FontUnderline, rotated.FontItalic);
    // This is the reverse of angleOf; any other angle shows as None.
    const int entry = rotated.Angle == 270   ? 1
                      : rotated.Angle == 90  ? 2
                      : rotated.Angle == 180 ? 3
                                             : 0;
    rotations_->setCurrentIndex(entry);
}

// The load comes first, so the preset list and focus apply to the new object's contents.
void RotatedTextPanel::startNew(const RotatedPart& rotated) {
    load(rotated);
    presetFieldList(false);
    entry_->setFocus();
}

QString RotatedTextPanel::entryText() const {
    return entry_->text();
}

// This is not blocked, so typed and entryStateChanged both fire.
void RotatedTextPanel::writeEntry(const QString& text) {
    entry_->setText(text);
}

// QLineEdit::insert replaces any selected text at the cursor; focus returns so typing can go on.
void RotatedTextPanel::insertText(const QString& text) {
    entry_->insert(text);
    entry_->setFocus();
}

void RotatedTextPanel::focusEntry() {
    entry_->setFocus();
}
