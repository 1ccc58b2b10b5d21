// The Format Control window.
#include "formatcontrol/FormatControlWindow.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/NumberRules.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "formatcontrol/FormatPreview.h"
#include "formats/PaperSizes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These are the indices in Field of the two count fields. They take no unit and have no preview
// marker.
constexpr int rowsField = 4;
constexpr int columnsField = 5;
// The fields that hold lengths, in the display unit.
constexpr int lengthFields[] = {0, 1, 2, 3, 6, 7};

// The captions are in Field order, so caption i labels Field[i] and belongs with markers[i].
const char* const fieldCaptions[FormatControlWindow::fieldCount] = {
    "Sheet Left Margin", "Sheet Top Margin",  "Form/Label Width", "Form/Label Height",
    "Number of  Rows",   "Number of Columns", "Column Gap",       "Row Gap",
};

// Where the preview's marker bar lies for each field, in twips; none for rows and columns.
const std::optional<QRect> markers[FormatControlWindow::fieldCount] = {
    QRect(240, 780, 315, 48),
    QRect(810, 294, 48, 315),
    QRect(540, 744, 675, 48),
    QRect(840, 600, 48, 360),
    std::nullopt,
    std::nullopt,
    QRect(1215, 780, 60, 48),
    QRect(840, 960, 48, 75),
};

// A focused field is white and an idle one grey.
const QColor focusedField(255, 255, 255);
const QColor idleField(192, 192, 192);

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The Base role is the background colour of a line edit's text area.
void setBackground(QLineEdit* field, const QColor& colour) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// This copies the unit flags and the eight numbers of the sheet format, still in twips, into the
// form that showFormat takes.
FormatTemplate::Values valuesOf(const SheetFormat& format) {
    FormatTemplate::Values values;
    values.inches = format.InchesFlag;
    values.millimetres = format.MillimetersFlag;
    values.LeftMargin = format.LeftMargin;
    values.TopMargin = format.TopMargin;
    values.LabelWidth = format.LabelWidth;
    values.LabelHeight = format.LabelHeight;
    values.RowCount = format.RowCount;
    values.ColumnCount = format.ColumnCount;
    values.ColumnGap = format.ColumnGap;
    values.RowGap = format.RowGap;
    return values;
}

// Lengths are shown with a thousands separator, which a number read back skips.
QString withoutSeparators(QString text) {
    // For example, "1,234.5" becomes "1234.5". Without this a strict read of a displayed length
    // would fail.
    return text.remove(u',');
}

} // namespace

FormatControlWindow::FormatControlWindow(Prompts& prompts, AppState& state,
                                         DesignDocument& document, const ScreenScale& screen,
                                         QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), state_(state), document_(document), screen_(screen) {
    setObjectName(QStringLiteral("Formats"));
    setWindowTitle(QStringLiteral("Format Control"));
    buildControls();
    buildMenus();
    // Only a sheet format with crop marks sets the choice. A format without them leaves whatever
    // choice the state already holds. This runs before activate, which copies the choice to
    // Markerbox.
    if (document_.sheetFormat().CropMarks == 1)
        state_.CropMarksChoice = 1;
    activate();
}

void FormatControlWindow::buildControls() {
    auto* units = new QGroupBox(QStringLiteral("Standard"), this);
    inchesOption_ = new QRadioButton(QStringLiteral("Inches"), units);
    inchesOption_->setObjectName(QStringLiteral("Measurebox(0)"));
    millimetresOption_ = new QRadioButton(QStringLiteral("Millimeters"), units);
    millimetresOption_->setObjectName(QStringLiteral("Measurebox(1)"));
    // This is only the starting state; activate replaces it through showFormat.
    inchesOption_->setChecked(true);
    auto* unitLayout = new QVBoxLayout(units);
    unitLayout->addWidget(inchesOption_);
    unitLayout->addWidget(millimetresOption_);
    // clicked fires only on user clicks, never on setChecked. showFormat can therefore set the
    // options without starting a unit conversion.
    connect(inchesOption_, &QRadioButton::clicked, this, [this] { chooseUnit(true); });
    connect(millimetresOption_, &QRadioButton::clicked, this, [this] { chooseUnit(false); });

    auto* grid = new QGridLayout(this);
    // The window is held to the layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(units, 0, 0, 1, 2);
    for (int i = 0; i < fieldCount; ++i) {
        QLineEdit* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Field(%1)").arg(i));
        field->setMaximumWidth(100);
        // The two count fields take at most two characters, for example "99".
        if (i == rowsField || i == columnsField)
            field->setMaxLength(2);
        setBackground(field, idleField);
        // The window sees each field's key and focus events first: see eventFilter.
        field->installEventFilter(this);
        Field[i] = field;
        auto* caption = new QLabel(QLatin1String(fieldCaptions[i]), this);
        caption->setBuddy(field);
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(field, i + 1, 1);
    }
    Markerbox = new QCheckBox(QStringLiteral("Crop Marks"), this);
    Markerbox->setObjectName(QStringLiteral("Markerbox"));
    // toggled also fires when the box is set from code, so the state's choice follows activate and
    // setCropMarks as well as clicks.
    connect(Markerbox, &QCheckBox::toggled, this,
            [this](bool checked) { state_.CropMarksChoice = checked ? 1 : 0; });
    grid->addWidget(Markerbox, fieldCount + 1, 0, 1, 2);

    Paperbox = new QComboBox(this);
    Paperbox->setObjectName(QStringLiteral("Paperbox"));
    auto* paperCaption = new QLabel(QStringLiteral("&Paper"), this);
    paperCaption->setBuddy(Paperbox);
    grid->addWidget(paperCaption, fieldCount + 2, 0);
    grid->addWidget(Paperbox, fieldCount + 2, 1);

    Dimensionpanel = new FormatPreview(screen_, this);
    // The preview fills the third column beside all the rows, from the unit group down to the
    // paper box.
    grid->addWidget(Dimensionpanel, 0, 2, fieldCount + 3, 1, Qt::AlignTop);

    OKButton = button(QStringLiteral("OKButton"), QStringLiteral("&OK"), this);
    Restorebutton = button(QStringLiteral("Restorebutton"), QStringLiteral("&Restore"), this);
    Clearbutton = button(QStringLiteral("Clearbutton"), QStringLiteral("C&lear"), this);
    Closebutton = button(QStringLiteral("Closebutton"), QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OKButton, Restorebutton, Clearbutton, Closebutton})
        buttons->addWidget(b);
    grid->addLayout(buttons, fieldCount + 3, 0, 1, 3);
    connect(OKButton, &QPushButton::clicked, this, &FormatControlWindow::ok);
    connect(Restorebutton, &QPushButton::clicked, this, &FormatControlWindow::restore);
    connect(Clearbutton, &QPushButton::clicked, this, &FormatControlWindow::clearFields);
    connect(Closebutton, &QPushButton::clicked, this, &ChildWindow::closeFrame);
}

void FormatControlWindow::buildMenus() {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("filemenu"));
    connect(
        addCommand(file, "newmenu", QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N"))),
        &QAction::triggered, this, &FormatControlWindow::newFormat);
    connect(addCommand(file, "openmenu", QStringLiteral("&Open"),
                       QKeySequence(QStringLiteral("Ctrl+O"))),
            &QAction::triggered, this, &FormatControlWindow::openTemplate);
    connect(addCommand(file, "saveasmenu", QStringLiteral("Save &As"),
                       QKeySequence(QStringLiteral("Ctrl+A"))),
            &QAction::triggered, this, &FormatControlWindow::saveTemplateAs);
    file->addSeparator();
    connect(addCommand(file, "exitmenu", QStringLiteral("E&xit")), &QAction::triggered, this,
            &ChildWindow::closeFrame);
    QMenu* help = addHelpMenu("helpmenu", "helpsubmenu", QStringLiteral("Online &Help"));
    // menus() returns this pair.
    menus_ = {file, help};
}

// Restore calls restore alone and leaves the crop marks box as it is; only activation sets the box
// again from the state's choice.
void FormatControlWindow::activate() {
    restore();
    Markerbox->setChecked(state_.CropMarksChoice == 1);
    Dimensionpanel->hideMarker();
}

void FormatControlWindow::restore() {
    showFormat(valuesOf(document_.sheetFormat()));
    showPaper(document_.sheetFormat().Paper);
}

// The list is rebuilt on each call. The first entry carries no data and stands for leaving the
// paper to the unit. A stored paper missing from the named list is added under its display name,
// so it can still be selected. With no paper, the first entry stays current, since adding to an
// empty combo box makes item 0 current.
void FormatControlWindow::showPaper(const std::optional<QPageSize>& paper) {
    Paperbox->clear();
    Paperbox->addItem(QStringLiteral("As the unit (Letter or A4)"));
    for (const QPageSize& named : PaperSizes::named())
        Paperbox->addItem(named.name(), PaperSizes::fileText(named));
    if (!paper)
        return;
    const QString text = PaperSizes::fileText(*paper);
    if (Paperbox->findData(text) < 0)
        Paperbox->addItem(PaperSizes::displayName(*paper), text);
    Paperbox->setCurrentIndex(Paperbox->findData(text));
}

std::optional<QPageSize> FormatControlWindow::chosenPaper() const {
    // This reads the data of the selected entry, so the first entry gives whatever
    // PaperSizes::fromFileText makes of an item without data.
    return PaperSizes::fromFileText(Paperbox->currentData().toString());
}

void FormatControlWindow::showFormat(const FormatTemplate::Values& values) {
    // The options are set first because unitFactor reads the checked option. When neither flag is
    // set, no option is checked and the factor is twips per millimetre. The stored twips are
    // divided by the factor, so a LeftMargin of twice Twips::perInch shows as 2 in inches.
    setUnitOptions(values.inches, values.millimetres);
    const double factor = unitFactor();
    const double lengths[] = {values.LeftMargin,  values.TopMargin, values.LabelWidth,
                              values.LabelHeight, values.ColumnGap, values.RowGap};
    for (int i = 0; i < int(std::size(lengthFields)); ++i)
        Field[lengthFields[i]]->setText(NumberRules::lengthText(lengths[i] / factor));
    Field[rowsField]->setText(NumberRules::plainText(values.RowCount));
    Field[columnsField]->setText(NumberRules::plainText(values.ColumnCount));
}

// As option buttons do: selecting Millimeters unselects Inches, and a flag that is false
// unselects its option, so that a format with neither flag shows no option selected.
void FormatControlWindow::setUnitOptions(bool inches, bool millimetres) {
    // An auto-exclusive radio button cannot be unchecked by setChecked(false). Turning exclusivity
    // off for the moment lets both options end up unchecked.
    for (QRadioButton* option : {inchesOption_, millimetresOption_})
        option->setAutoExclusive(false);
    // When both flags are set, only Millimeters is checked.
    inchesOption_->setChecked(inches && !millimetres);
    millimetresOption_->setChecked(millimetres);
    for (QRadioButton* option : {inchesOption_, millimetresOption_})
        option->setAutoExclusive(true);
}

void FormatControlWindow::setCropMarks(bool checked) {
    Markerbox->setChecked(checked);
    state_.CropMarksChoice = checked ? 1 : 0;
}

// Inches gives twips per inch. Any other state, including no option checked, gives twips per
// millimetre.
double FormatControlWindow::unitFactor() const {
    return inchesOption_->isChecked() ? Twips::perInch : Twips::perMillimetre;
}

std::optional<double> FormatControlWindow::fieldNumber(int index) const {
    return NumberRules::strictNumber(withoutSeparators(Field[index]->text()));
}

double FormatControlWindow::leadingFieldNumber(int index) const {
    return NumberRules::leadingNumber(withoutSeparators(Field[index]->text()));
}

// The lengths are converted only when they seem to be in the other unit, judged by the label's
// width and height.
void FormatControlWindow::chooseUnit(bool inches) {
    // The label's width and height (fields 2 and 3) decide the conversion, and sides that are not
    // numbers are ignored. Choosing Inches converts when a side exceeds 12; choosing Millimeters
    // converts when a side is 12 or less. With a width of 10 and a height of 50, both choices
    // convert, while a 50 by 40 label converts only on Inches. The count fields and any length
    // field that is not a number are left as they are.
    const std::optional<double> sides[] = {fieldNumber(2), fieldNumber(3)};
    const auto anySide = [&sides](auto test) {
        return std::any_of(
            std::begin(sides), std::end(sides),
            [&test](const std::optional<double>& side) { return side && test(*side); });
    };
    double scale = 0;
    if (inches && anySide([](double side) { return side > 12; }))
        scale = Twips::perMillimetre / Twips::perInch;
    else if (!inches && anySide([](double side) { return side <= 12; }))
        scale = Twips::perInch / Twips::perMillimetre;
    else
        return;
    for (int index : lengthFields)
        if (const std::optional<double> value = fieldNumber(index))
            Field[index]->setText(NumberRules::lengthText(*value * scale));
}

bool FormatControlWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events for objects other than the eight fields go straight to the base class.
    const auto found = std::find(Field.begin(), Field.end(), watched);
    if (found == Field.end())
        return ChildWindow::eventFilter(watched, event);
    const int index = int(found - Field.begin());
    switch (event->type()) {
    case QEvent::KeyPress:
        // The key filter's answer is final: true drops the key before the field sees it.
        return filterKey(*found, static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        focusField(index, true);
        break;
    case QEvent::FocusOut:
        // After updating the colour and marker, focus events still reach the base class, so the
        // field itself also gets them.
        focusField(index, false);
        break;
    default:
        break;
    }
    return ChildWindow::eventFilter(watched, event);
}

// Enter moves on as Tab does; of the characters only digits and the full stop are typed.
bool FormatControlWindow::filterKey(QLineEdit* field, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // A Tab press is sent to the field in place of Return or Enter, so the line edit moves
        // focus on, and the Enter key itself is dropped.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(field, &tab);
        return true;
    }
    const QString text = key.text();
    // Keys with no printable text pass through. These include Backspace, Delete, the arrows, and
    // Ctrl shortcuts, whose text is a control character, so editing and copy and paste keep
    // working.
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    const QChar c = text[0];
    // Only a single digit or a full stop gets through. Letters, spaces, minus signs and commas are
    // dropped, although a shown length may contain commas.
    const bool typed = text.size() == 1 && ((c >= u'0' && c <= u'9') || c == u'.');
    return !typed;
}

void FormatControlWindow::focusField(int index, bool focused) {
    QLineEdit* field = Field[index];
    setBackground(field, focused ? focusedField : idleField);
    // Leaving a field always hides the marker, so it shows only while a field has focus.
    if (!focused) {
        Dimensionpanel->hideMarker();
        return;
    }
    // After the focus has arrived, so that the click that brought it does not undo the selection.
    QTimer::singleShot(0, field, &QLineEdit::selectAll);
    // Rows and columns have no marker, so focusing them hides the one left by the previous field.
    if (markers[index])
        Dimensionpanel->showMarker(*markers[index]);
    else
        Dimensionpanel->hideMarker();
}

// Only the text is cleared; the unit options, crop marks and paper stay as they are.
void FormatControlWindow::clearFields() {
    for (QLineEdit* field : Field)
        field->clear();
}

void FormatControlWindow::newFormat() {
    clearFields();
    setCropMarks(false);
    emit templateCleared();
}

// A field holding only spaces counts as empty. The first such field in Field order gets the
// message and the focus.
bool FormatControlWindow::checkMissingData() {
    for (QLineEdit* field : Field) {
        if (field->text().trimmed().isEmpty()) {
            prompts_.message(QStringLiteral("Missing data"), state_.AppTitle,
                             Prompts::Icon::Exclamation);
            field->setFocus();
            return false;
        }
    }
    return true;
}

void FormatControlWindow::ok() {
    // The Form Editor is signalled only when every field held something and the format was
    // written.
    if (applyFields())
        emit formatApplied();
}

bool FormatControlWindow::applyFields() {
    // This only checks that each field holds text. A field whose text is not a number passes here
    // and is dealt with below.
    if (!checkMissingData())
        return false;
    const double factor = unitFactor();
    // Starting from the document's format keeps the members these fields do not cover. Resetting
    // margins and counts means an unreadable margin becomes 0 and an unreadable count 1. Width,
    // height and gaps get no reset, so "abc" as Column Gap keeps the old gap.
    SheetFormat format = document_.sheetFormat();
    // What the margins, rows and columns are when their fields cannot be read.
    format.LeftMargin = 0;
    format.TopMargin = 0;
    format.RowCount = 1;
    format.ColumnCount = 1;
    format.InchesFlag = inchesOption_->isChecked();
    format.MillimetersFlag = millimetresOption_->isChecked();
    float* const lengths[] = {&format.LeftMargin,  &format.TopMargin, &format.LabelWidth,
                              &format.LabelHeight, &format.ColumnGap, &format.RowGap};
    for (int i = 0; i < int(std::size(lengthFields)); ++i)
        if (const std::optional<double> value = fieldNumber(lengthFields[i]))
            FormatNumbers::setLength(*lengths[i], *value * factor);
    if (const std::optional<double> rows = fieldNumber(rowsField))
        FormatNumbers::setCount(format.RowCount, *rows);
    if (const std::optional<double> columns = fieldNumber(columnsField))
        FormatNumbers::setCount(format.ColumnCount, *columns);
    format.CropMarks = Markerbox->isChecked() ? 1 : 0;
    format.Paper = chosenPaper();
    document_.setSheetFormat(format);
    return true;
}

FormatTemplate::Values FormatControlWindow::fieldValues() const {
    // Unlike applyFields, this reads the leading number: "2.5x" gives 2.5 and text with no leading
    // number gives 0. The counts are not multiplied by the unit factor.
    const double factor = unitFactor();
    FormatTemplate::Values values;
    values.inches = inchesOption_->isChecked();
    values.millimetres = millimetresOption_->isChecked();
    values.LeftMargin = leadingFieldNumber(0) * factor;
    values.TopMargin = leadingFieldNumber(1) * factor;
    values.LabelWidth = leadingFieldNumber(2) * factor;
    values.LabelHeight = leadingFieldNumber(3) * factor;
    values.RowCount = leadingFieldNumber(rowsField);
    values.ColumnCount = leadingFieldNumber(columnsField);
    values.cropMarks = Markerbox->isChecked();
    values.ColumnGap = leadingFieldNumber(6) * factor;
    values.RowGap = leadingFieldNumber(7) * factor;
    return values;
}

void FormatControlWindow::openTemplate() {
    AppSettings settings;
    const QString path =
        prompts_.openFileName(QStringLiteral("Open"),
                              settings.startFolder(AppSettings::Folder::Templates, state_.AppPath),
                              FormatTemplate::dialogFilter());
    // A cancelled dialog leaves the fields as they were. The folder is remembered before reading,
    // so it is kept even when the file cannot be read.
    if (path.isEmpty())
        return;
    settings.rememberFolder(AppSettings::Folder::Templates, path);
    const std::optional<FormatTemplate::Values> values = FormatTemplate::readValuesFile(path);
    if (!values)
        return;
    // An opened template fills the fields and the crop marks choice, but the document changes only
    // when OK or Save As applies them.
    showFormat(*values);
    setCropMarks(values->cropMarks);
    emit templateOpened(path);
}

void FormatControlWindow::saveTemplateAs() {
    // The fields are applied to the document first. Missing data therefore stops the save before
    // any dialog opens.
    if (!applyFields())
        return;
    AppSettings settings;
    QString path =
        prompts_.saveFileName(QStringLiteral("Save As"),
                              settings.startFolder(AppSettings::Folder::Templates, state_.AppPath),
                              FormatTemplate::dialogFilter(), QString());
    if (path.isEmpty())
        return;
    settings.rememberFolder(AppSettings::Folder::Templates, path);
    // A name without a full stop gets ".fmt", so "labels" becomes "labels.fmt" while "labels.txt"
    // stays as it is. This is done before the existence check, so the overwrite question is about
    // the name actually written.
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".fmt");
    if (QFileInfo::exists(path) &&
        prompts_.message(QStringLiteral("File already exists.  OK to overwrite?"),
                         QStringLiteral("Save As"), Prompts::Icon::Question,
                         Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    QString error;
    // The template gets the fields as read by fieldValues, not the document's format.
    if (!FormatTemplate::save(path, fieldValues(), &error)) {
        prompts_.message(QStringLiteral("The template %1 cannot be saved: %2").arg(path, error),
                         state_.AppTitle, Prompts::Icon::Exclamation);
        return;
    }
    emit templateSaved(path);
}
