// The Text Panel.
#include "editor/TextPanel.h"

#include "document/BarcodeSymbology.h"
#include "document/LabelPart.h"
#include "editor/FieldImport.h"
#include "editor/PanelParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace PanelParts;

namespace {

// The caption that an empty text entry stands for.
bool isPlaceholder(const QString& caption) {
    // The match is exact and case-sensitive against the three captions that
    // TextPanelCommands::placeholderOf produces, so a caption with extra spaces counts as real
    // text.
    return caption == u"Text Placeholder" || caption == u"Barcode" || caption == u"Postnet";
}

} // namespace

// The controls are made from top to bottom. Each count given to joinLastInRow equals the number of
// controls made just before that call.
TextPanel::TextPanel(QWidget* parent) : TextEntryPanel(parent) {
    setUpPanel(this, "Textpanel", QStringLiteral("Text Panel"));
    makeLabel(this, QStringLiteral("Text Edit"));
    entry_ = new QPlainTextEdit(this);
    entry_->setObjectName("Field(0)");
    entry_->setProperty("Tag", QStringLiteral("input"));
    // The entry is never shorter than three lines of its font.
    entry_->setMinimumHeight(entry_->fontMetrics().lineSpacing() * 3);
    layout()->addWidget(entry_);
    symbologies_ = new QComboBox(this);
    symbologies_->setObjectName("Symbologylist");
    // The items follow the order of BarcodeSymbologies::all. load selects an item by the
    // symbology's numeric value, so that value must equal the symbology's position in this list.
    for (const BarcodeSymbology symbology : BarcodeSymbologies::all)
        symbologies_->addItem(BarcodeSymbologies::displayName(symbology));
    layout()->addWidget(symbologies_);
    fonts_ = makeButton(this, "Fontbutton", fontsCaption);
    ascii_ = makeButton(this, "Ansibutton", QStringLiteral("&ASCII Char"));
    joinLastInRow(this, 2);
    styles_ = makeStyleBoxes(this, QStringLiteral("Fontprop"));
    joinLastInRow(this, 3);
    // The frame's letter reaches the chosen option; the arrow keys go on from there.
    alignment_ = new QGroupBox(QStringLiteral("A&lignment"), this);
    alignment_->setObjectName("Alignmentpanel");
    auto* options = new QHBoxLayout(alignment_);
    options->setContentsMargins(2, 2, 2, 2);
    const QString alignments[3] = {"Left", "Right", "Center"};
    for (int i = 0; i < 3; ++i) {
        // The three radio buttons share the group box as parent, so Qt makes them exclusive.
        alignOptions_[i] = new QRadioButton(alignments[i], alignment_);
        alignOptions_[i]->setObjectName(QStringLiteral("Aligncheck(%1)").arg(i));
        options->addWidget(alignOptions_[i]);
        // clicked comes only from the user, so load's setChecked emits no alignmentChosen.
        connect(alignOptions_[i], &QRadioButton::clicked, this,
                [this, i] { emit alignmentChosen(i); });
    }
    layout()->addWidget(alignment_);
    shrink_ = new QCheckBox(QStringLiteral("Shrin&k to fit"), this);
    shrink_->setObjectName("Shrinkcheck");
    layout()->addWidget(shrink_);
    wrap_ = new QCheckBox(QStringLiteral("&Wrap"), this);
    wrap_->setObjectName("Wrapcheck");
    layout()->addWidget(wrap_);
    joinLastInRow(this, 2);
    QLabel* smallest = makeLabel(this, QStringLiteral("Min. si&ze"), "Minimumsizelabel");
    minimumSize_ = new QDoubleSpinBox(this);
    minimumSize_->setObjectName("Minimumsize");
    // The range is 1 to 72 points, with one decimal and half-point arrow steps. The box starts at
    // the default of a new LabelPart.
    minimumSize_->setRange(1, 72);
    minimumSize_->setDecimals(1);
    minimumSize_->setSingleStep(0.5);
    minimumSize_->setSuffix(QStringLiteral(" pt"));
    minimumSize_->setValue(LabelPart{}.MinimumFontSize);
    smallest->setBuddy(minimumSize_);
    layout()->addWidget(minimumSize_);
    joinLastInRow(this, 2);
    // The "Min. size" caption is in this list too, so it is enabled and disabled together with its
    // spin box.
    fitControls_ = {shrink_, wrap_, smallest, minimumSize_};
    numbering_ = makeButton(this, "Numberingbutton", QStringLiteral("&Numbering"));
    QPushButton* importButton = makeButton(this, "Importbutton", importCaption);
    joinLastInRow(this, 2);
    import_ = new FieldImport(importButton,
                              makeFieldList(this, "Importlist", QAbstractItemView::MultiSelection),
                              false, this);
    snap_ = makeButton(this, "Snapbutton4", snapCaption);
    colour_ = makeButton(this, "Colorbutton", QStringLiteral("&Color"));
    joinLastInRow(this, 2);

    // connectShared runs here because every shared control now exists.
    connectShared(entry_);
    // typed carries the whole entry text on every change, including the change made by writeEntry;
    // load blocks it.
    connect(entry_, &QPlainTextEdit::textChanged, this, [this] { emit typed(entryText()); });
    connect(entry_, &QPlainTextEdit::selectionChanged, this, &TextPanel::entryStateChanged);
    connect(entry_, &QPlainTextEdit::undoAvailable, this, &TextPanel::entryStateChanged);
    // Only the user's choice: loading an object sets the entry without a word.
    connect(symbologies_, &QComboBox::activated, this, &TextPanel::symbologyChosen);
    connect(shrink_, &QCheckBox::clicked, this, &TextPanel::shrinkChosen);
    connect(wrap_, &QCheckBox::clicked, this, &TextPanel::wrapChosen);
    // A typed size counts once the entry is done with; each arrow step counts at once.
    minimumSize_->setKeyboardTracking(false);
    // load blocks this signal while it shows an object's size.
    connect(minimumSize_, &QDoubleSpinBox::valueChanged, this, &TextPanel::minimumSizeChosen);
}

// The entry's signals are blocked only around setPlainText, so loading emits no typed.
// entryStateChanged is then emitted by hand so the Edit menu still follows the new text. Setting
// the combo index, the options and the boxes emits nothing, because only activated and clicked are
// connected.
void TextPanel::load(const LabelPart& label) {
    {
        const QSignalBlocker quiet(entry_);
        entry_->setPlainText(isPlaceholder(label.Caption) ? QString() : label.Caption);
    }
    emit entryStateChanged();
    symbologies_->setCurrentIndex(static_cast<int>(label.Symbology));
    showStyles(label.FontBold, label.FontUnderline, label.FontItalic);
    // An alignment outside 0 to 2 leaves the option that was checked before.
    if (label.Alignment >= 0 && label.Alignment < 3)
        alignOptions_[label.Alignment]->setChecked(true);
    shrink_->setChecked(label.ShrinkToFit);
    wrap_->setChecked(label.WordWrap);
    const QSignalBlocker quiet(minimumSize_);
    minimumSize_->setValue(label.MinimumFontSize);
}

void TextPanel::startNew(const LabelPart& label) {
    load(label);
    // Every kind other than Text presets the blank entry of the import list.
    presetFieldList(Design::kindOf(label) != ObjectKind::Text);
    entry_->setFocus();
}

// Every kind other than Barcode and Postnet counts as text here. Numbering is disabled only for
// Postnet, and the symbology list shows only for Barcode.
void TextPanel::applyKind(ObjectKind kind) {
    const bool text = kind != ObjectKind::Barcode && kind != ObjectKind::Postnet;
    alignment_->setEnabled(text);
    for (QWidget* control : std::initializer_list<QWidget*>{
             styles_[0], styles_[1], styles_[2], alignOptions_[0], alignOptions_[1],
             alignOptions_[2], fonts_, ascii_, colour_})
        control->setEnabled(text);
    numbering_->setEnabled(kind != ObjectKind::Postnet);
    symbologies_->setVisible(kind == ObjectKind::Barcode);
    for (QWidget* control : fitControls_)
        control->setEnabled(text);
}

// The entry, Numbering, Snap, Import and the symbology list keep their state; applyKind turns the
// disabled controls back on.
void TextPanel::disableStyleControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             styles_[0], styles_[1], styles_[2], alignOptions_[0], alignOptions_[1],
             alignOptions_[2], fonts_, ascii_, colour_})
        control->setEnabled(false);
    for (QWidget* control : fitControls_)
        control->setEnabled(false);
}

QString TextPanel::entryText() const {
    return entry_->toPlainText();
}

// setPlainText emits textChanged, so typed follows. It also clears the entry's own undo history.
void TextPanel::writeEntry(const QString& text) {
    entry_->setPlainText(text);
}

// The entry receives the focus even though the text went in at its cursor.
void TextPanel::insertText(const QString& text) {
    entry_->insertPlainText(text);
    entry_->setFocus();
}

void TextPanel::focusEntry() {
    entry_->setFocus();
}
