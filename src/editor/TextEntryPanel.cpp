// The controls that the two text panels share.
#include "editor/TextEntryPanel.h"

#include "editor/FieldImport.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

TextEntryPanel::TextEntryPanel(QWidget* parent) : QFrame(parent) {}

// The boxes are set in the order Bold, Underline, Italic. setChecked does not emit clicked, so
// showing styles sends no styleChosen.
void TextEntryPanel::showStyles(bool bold, bool underline, bool italic) {
    const bool styles[3] = {bold, underline, italic};
    for (int i = 0; i < 3; ++i)
        styles_[i]->setChecked(styles[i]);
}

// import_ is made by the subclass. Both calls need it to exist first.
void TextEntryPanel::closeFieldList() {
    import_->close();
}

void TextEntryPanel::presetFieldList(bool blankChosen) {
    import_->preset(blankChosen);
}

// Only the watched entry's focus loss emits entryLeft. Every event still goes on to QFrame's
// filter, whose result decides whether the event stops here.
bool TextEntryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry_ && event->type() == QEvent::FocusOut)
        emit entryLeft();
    return QFrame::eventFilter(watched, event);
}

// This must run after the subclass made styles_, fonts_, ascii_, colour_, numbering_, snap_ and
// import_, because each of those pointers is connected here. Calling it twice would connect every
// signal twice.
void TextEntryPanel::connectShared(QWidget* entry) {
    entry_ = entry;
    entry->installEventFilter(this);
    for (int i = 0; i < 3; ++i)
        connect(styles_[i], &QCheckBox::clicked, this,
                [this, i](bool on) { emit styleChosen(i, on); });
    connect(fonts_, &QPushButton::clicked, this, &TextEntryPanel::fontsPressed);
    connect(ascii_, &QPushButton::clicked, this, &TextEntryPanel::asciiPressed);
    connect(colour_, &QPushButton::clicked, this, &TextEntryPanel::colourPressed);
    connect(numbering_, &QPushButton::clicked, this, &TextEntryPanel::numberingPressed);
    connect(snap_, &QPushButton::clicked, this, &TextEntryPanel::snapPressed);
    connect(import_, &FieldImport::pressedOk, this, &TextEntryPanel::fieldsImported);
    connect(import_, &FieldImport::blankChosen, this, &TextEntryPanel::blankFieldChosen);
}
