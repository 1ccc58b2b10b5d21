// The real dialogs behind the prompts: the printer set-up, the input box and the fonts dialog.
#include "app/QtPrompts.h"
#include "document/LabelPart.h"
#include "editor/FontsDialog.h"
#include "editor/PlaceholderCommands.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(QtPromptsTest, PrinterSetUpOffersNoPageRangeAndDoesNotSayPrint) {
    QPrinter printer;
    QtPrompts prompts(nullptr);
    QStringList acceptTexts;
    QStringList visibleChoices;
    // printSetup blocks in the dialog's own event loop, so a zero-delay timer is how the check
    // runs while the dialog is open. It collects the texts of the Ok buttons and of the radio
    // buttons visible inside the dialog, then rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (auto* buttons : dialog->findChildren<QDialogButtonBox*>())
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
                acceptTexts << accept->text();
        for (auto* choice : dialog->findChildren<QRadioButton*>())
            if (choice->isVisibleTo(dialog))
                visibleChoices << choice->text();
        dialog->reject();
    });
    // Rejecting the dialog makes printSetup return false.
    EXPECT_FALSE(prompts.printSetup(printer));
    // The accept button must have been found, otherwise the loop below would pass without checking
    // anything.
    ASSERT_FALSE(acceptTexts.isEmpty());
    for (const QString& text : acceptTexts)
        EXPECT_FALSE(text.contains("Print")) << text.toStdString();
    for (const QString& text : visibleChoices) {
        EXPECT_FALSE(text.contains("Pages")) << text.toStdString();
        EXPECT_FALSE(text.contains("Selection")) << text.toStdString();
    }
}

TEST(QtPromptsTest, ALongPromptWrapsInABoxOfReadableWidth) {
    const QString prompt = PlaceholderCommands::numberingPrompt();
    QtPrompts prompts(nullptr);
    int width = 0;
    bool wholeTextShown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        width = dialog->width();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == prompt)
                wholeTextShown = label->height() >= label->heightForWidth(label->width());
        dialog->reject();
    });
    // A rejected input box yields no value.
    EXPECT_EQ(prompts.input(prompt, "Automatic Numbering", "1"), std::nullopt);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 500) << "five inches at most";
    EXPECT_TRUE(wholeTextShown);
}

TEST(QtPromptsTest, TheFontsDialogOpensOnTheObjectsFontAndOkWithoutAChangeChangesNothing) {
    LabelPart part;
    part.FontName = "Arial"; // not installed; Liberation Sans draws it
    part.FontSize = 14;
    part.FontBold = true;
    const QFont shown = FontsDialog::fontOf(part);
    QtPrompts prompts(nullptr);
    QString dialogFamily;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogFamily = dialog->currentFont().family();
        dialog->accept();
    });
    const std::optional<QFont> chosen = prompts.font(shown, "Font");
    ASSERT_TRUE(chosen.has_value());
    // The dialog opens on the family that actually draws the object's font, not on the name stored
    // in the part.
    EXPECT_EQ(dialogFamily, "Liberation Sans");
    // Accepting with no edits must count as no change, even though the family was substituted.
    EXPECT_FALSE(FontsDialog::changed(shown, *chosen))
        << chosen->family().toStdString() << " " << chosen->pointSizeF() << " " << chosen->bold();
    LabelPart after = part;
    FontsDialog::applyChanges(after, shown, *chosen);
    // Applying an unchanged choice leaves every field of the part equal to its value before,
    // including the stored font name.
    EXPECT_EQ(after, part);
}
