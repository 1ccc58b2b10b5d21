// Real dialogs behind the prompts interface.
#include "app/QtPrompts.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// Exclamation becomes the box's Warning icon; None breaks out of the switch, and so does any value
// outside the enumeration, so both end at NoIcon.
QMessageBox::Icon boxIcon(Prompts::Icon icon) {
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::Exclamation:
        return QMessageBox::Warning;
    case Prompts::Icon::Critical:
        return QMessageBox::Critical;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Each button set becomes the matching standard buttons. A value outside the enumeration gets a
// lone Ok, so the box still has a button to close it.
QMessageBox::StandardButtons boxButtons(Prompts::Buttons buttons) {
    switch (buttons) {
    case Prompts::Buttons::Ok:
        return QMessageBox::Ok;
    case Prompts::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompts::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// For a box built from standard buttons, exec() returns the value of the button pressed. Ok, Yes,
// No and Retry map one to one; any other value, Cancel among them, is reported as Cancel.
Prompts::Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Prompts::Answer::Ok;
    case QMessageBox::Yes:
        return Prompts::Answer::Yes;
    case QMessageBox::No:
        return Prompts::Answer::No;
    case QMessageBox::Retry:
        return Prompts::Answer::Retry;
    default:
        return Prompts::Answer::Cancel;
    }
}

} // namespace

// Modal over parent_. The answer is taken straight from exec(), so how the box was closed decides
// the answer through answerOf.
Prompts::Answer QtPrompts::message(const QString& text, const QString& title, Icon icon,
                                   Buttons buttons) {
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), parent_);
    return answerOf(box.exec());
}

// Returns the position in `buttons` of the caption clicked. For example, Recover, Discard and
// Later answer 0, 1 and 2, so callers must test the index in the order they passed the captions.
int QtPrompts::choice(const QString& text, const QString& title, Icon icon,
                      const QStringList& buttons) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, parent_);
    // Every button has the same AcceptRole, so only its place in this list tells the buttons
    // apart.
    QList<QAbstractButton*> pressable;
    for (const QString& caption : buttons)
        pressable.append(box.addButton(caption, QMessageBox::AcceptRole));
    box.exec();
    // When no listed button is the clicked one, for instance because clickedButton() is null,
    // indexOf gives -1.
    return int(pressable.indexOf(box.clickedButton()));
}

// Cancelling gives nullopt, which callers can tell apart from an accepted empty text.
std::optional<QString> QtPrompts::input(const QString& prompt, const QString& title,
                                        const QString& initial) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // A long prompt wraps instead of stretching the box across the screen.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setWordWrap(true);
    // Anything but Accepted, closing the box included, counts as cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// An empty string means the dialog was cancelled.
QString QtPrompts::openFileName(const QString& title, const QString& folder,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, title, folder, filter);
}

// The dialog opens on proposedName inside folder, e.g. folder "/forms" with "a.frm" gives
// "/forms/a.frm"; an empty result means cancelled.
QString QtPrompts::saveFileName(const QString& title, const QString& folder, const QString& filter,
                                const QString& proposedName) {
    // The system asks its own overwrite question after the dialog.
    return QFileDialog::getSaveFileName(parent_, title, QDir(folder).filePath(proposedName), filter,
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<QFont> QtPrompts::font(const QFont& initial, const QString& title) {
    bool ok = false;
    // On cancel the returned font is the initial one, so only `ok` tells a choice from a cancel.
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent_, title);
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::optional<QColor> QtPrompts::colour(const QColor& initial, const QString& title) {
    const QColor chosen = QColorDialog::getColor(initial, parent_, title);
    // A cancelled colour dialog returns an invalid colour, which becomes nullopt.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

// The dialog writes the chosen printer and paper into `printer` itself.
bool QtPrompts::printSetup(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    // No page ranges or selection; printing to a file only where no printer is installed.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (QPrinterInfo::availablePrinters().isEmpty())
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    // The set-up only chooses the printer and its paper; printing starts from the Print button.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    // True only when accepted; a cancelled set-up reports false.
    return dialog.exec() == QDialog::Accepted;
}
