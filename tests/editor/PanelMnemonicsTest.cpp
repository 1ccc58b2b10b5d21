// The letters of the panels' controls: each control of a panel has one of its own, none opens a
// menu instead, and Alt with the letter reaches the control.
#include "EditingFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class PanelMnemonicsTest : public EditingFixture {
protected:
    // The letter that Alt reaches a caption's control with, or none.
    static QChar letterOf(const QString& caption) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        if (mnemonic.isEmpty())
            return {};
        return QChar(mnemonic[0].key()).toUpper();
    }

    // Every captioned control the panel shows now, with its caption.
    static QList<QPair<QString, QString>> captionedControls(QWidget* panel) {
        QList<QPair<QString, QString>> controls;
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(panel))
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                controls.append({button->objectName(), button->text()});
            else if (auto* frame = qobject_cast<QGroupBox*>(control))
                controls.append({frame->objectName(), frame->title()});
            else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                controls.append({label->objectName(), label->text()});
        }
        return controls;
    }
};

} // namespace

TEST_F(PanelMnemonicsTest, EachPanelControlHasALetterOfItsOwnThatNoMenuUses) {
    QSet<QChar> menuLetters;
    for (QAction* menu : window->menuBar()->actions())
        menuLetters.insert(letterOf(menu->text()));
    ASSERT_EQ(menuLetters, (QSet<QChar>{'F', 'E', 'O', 'M', 'T', 'V', 'H'}));

    const struct {
        const char* command;
        QFrame* PanelControls::*panel;
        int controls; // how many captioned controls the panel shows
    } rows[] = {
        {"addobjectmenu", &PanelControls::Textpanel, 16},
        {"mnuRotated", &PanelControls::Rotatepanel, 10},
        {"mnuHorizontalline", &PanelControls::Linepanel, 2},
        {"mnuSquare", &PanelControls::Shapepanel, 3},
        {"addobjectmenu2", &PanelControls::Graphicspanel, 4},
    };
    QTemporaryDir folder;
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath("photo.png")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        prompts.answerFile(folder.filePath("photo.png"));
        create(row.command);
        QWidget* panel = panels->*row.panel;
        const auto controls = captionedControls(panel);
        EXPECT_EQ(controls.size(), row.controls);
        QHash<QChar, QString> owners;
        for (const auto& [name, caption] : controls) {
            SCOPED_TRACE(name.toStdString() + " \"" + caption.toStdString() + "\"");
            // The alignment options share their frame's letter and go on with the arrow keys.
            if (name.startsWith("Aligncheck")) {
                EXPECT_TRUE(letterOf(caption).isNull());
                continue;
            }
            const QChar letter = letterOf(caption);
            ASSERT_FALSE(letter.isNull()) << "a letter of its own";
            EXPECT_FALSE(menuLetters.contains(letter)) << "opens a menu instead";
            EXPECT_FALSE(owners.contains(letter)) << "shared with " << owners[letter].toStdString();
            owners.insert(letter, name);
        }
    }
}

TEST_F(PanelMnemonicsTest, AltAndALetterPressesItsControl) {
    const ElementRef text = create("addobjectmenu");
    const auto alt = [this](Qt::Key letter) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : editor, letter, Qt::AltModifier);
    };
    // A letter of one control alone presses it; a shared one would only move the focus.
    alt(Qt::Key_I);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels->Fontprop[2]->isChecked(); }));
    EXPECT_TRUE(design().Textbox.at(text.index)->FontItalic);
    EXPECT_FALSE(panels->Importlist->isVisible());

    alt(Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panels->Importlist->isVisible(); }))
        << "Import opens its field list";

    alt(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !prompts.shown.empty() && prompts.shown.back().kind == "font";
    })) << "Fonts";

    alt(Qt::Key_L);
    EXPECT_TRUE(panels->Aligncheck[0]->hasFocus()) << "the chosen alignment option";
}
