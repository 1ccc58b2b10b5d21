// The real set-up dialog behind the prompts: a printer and its paper, nothing about printing.
#include "app/QtPrompts.h"

#include <QApplication>
#include <QDialogButtonBox>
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
    EXPECT_FALSE(prompts.printSetup(printer));
    ASSERT_FALSE(acceptTexts.isEmpty());
    for (const QString& text : acceptTexts)
        EXPECT_FALSE(text.contains("Print")) << text.toStdString();
    for (const QString& text : visibleChoices) {
        EXPECT_FALSE(text.contains("Pages")) << text.toStdString();
        EXPECT_FALSE(text.contains("Selection")) << text.toStdString();
    }
}
