// The Form Editor's property panels and their controls as a user finds them: by the names they
// carry in the window, so that tests reach every control without any access to its panel.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

// Looks up the Form Editor's controls by object name under one widget, once, when constructed, and
// keeps typed pointers to them in public fields that tests read directly. Each control that is not
// found records a non-fatal test failure naming it and leaves its field null, so the test goes on
// with that pointer null. Built without a widget, it looks nothing up and every field stays null.
// The pointers are not owned and are only valid while the editor's widgets live.
struct PanelControls {
    explicit PanelControls(const QWidget* editor = nullptr) : editor_(editor) {
        // Without this return, named() would call findChild through a null editor_. Returning here
        // leaves every field null and records no failure.
        if (!editor)
            return;
        // The menu is found only if it is a descendant object of the given widget. findChild
        // matches any QObject child, not just those laid out inside it.
        Editmenu = named<QMenu>("Editmenu");
        Textpanel = named<QFrame>("Textpanel");
        Rotatepanel = named<QFrame>("Rotatepanel");
        Graphicspanel = named<QFrame>("Graphicspanel");
        Linepanel = named<QFrame>("Linepanel");
        Shapepanel = named<QFrame>("Shapepanel");
        Basepanel = named<QFrame>("Basepanel");
        Instructionslabel = named<QLabel>("Instructionslabel");
        Commentbox = named<QLabel>("Commentbox");
        Importlist = named<QListWidget>("Importlist");
        Importlist2 = named<QListWidget>("Importlist2");
        Importlist3 = named<QListWidget>("Importlist3");
        Thicknesslist = named<QListWidget>("Thicknesslist");
        Linewidthlist = named<QListWidget>("Linewidthlist");
        Fillstylelist = named<QListWidget>("Fillstylelist");
        Borderstylelist = named<QListWidget>("Borderstylelist");
        Linestylelist = named<QListWidget>("Linestylelist");
        Rotatelist = named<QComboBox>("Rotatelist");
        // Object names are matched exactly, parentheses included, so "Field(0)" must be the
        // control's full name.
        Field0 = named<QPlainTextEdit>("Field(0)");
        Symbologylist = named<QComboBox>("Symbologylist");
        Fontbutton = named<QPushButton>("Fontbutton");
        Ansibutton = named<QPushButton>("Ansibutton");
        Alignmentpanel = named<QGroupBox>("Alignmentpanel");
        Numberingbutton = named<QPushButton>("Numberingbutton");
        Importbutton = named<QPushButton>("Importbutton");
        Snapbutton4 = named<QPushButton>("Snapbutton4");
        Colorbutton = named<QPushButton>("Colorbutton");
        Field1 = named<QLineEdit>("Field(1)");
        Fontbutton2 = named<QPushButton>("Fontbutton2");
        Ansibutton2 = named<QPushButton>("Ansibutton2");
        Importbutton3 = named<QPushButton>("Importbutton3");
        Numberingbutton2 = named<QPushButton>("Numberingbutton2");
        Command3 = named<QPushButton>("Command3");
        Command2 = named<QPushButton>("Command2");
        Picturefile = named<QLabel>("Picturefile");
        Importbutton2 = named<QPushButton>("Importbutton2");
        Snapbutton3 = named<QPushButton>("Snapbutton3");
        Reproportionbutton = named<QPushButton>("Reproportionbutton");
        Rotatebutton = named<QPushButton>("Rotatebutton");
        Colorbutton2 = named<QPushButton>("Colorbutton2");
        Snapbutton = named<QPushButton>("Snapbutton");
        Colorbutton3 = named<QPushButton>("Colorbutton3");
        Colorbutton4 = named<QPushButton>("Colorbutton4");
        Snapbutton2 = named<QPushButton>("Snapbutton2");
        // Builds "Fontprop(0)" to "Fontprop(2)", and likewise for the other two groups. The bound
        // 3 matches the arrays' size, so each slot is filled once.
        for (int i = 0; i < 3; ++i) {
            Fontprop[i] = named<QCheckBox>(QStringLiteral("Fontprop(%1)").arg(i));
            Fontprop2[i] = named<QCheckBox>(QStringLiteral("Fontprop2(%1)").arg(i));
            Aligncheck[i] = named<QRadioButton>(QStringLiteral("Aligncheck(%1)").arg(i));
        }
    }

    // Every field starts null, so a control that was never looked up or never found reads as
    // nullptr rather than garbage.
    QMenu* Editmenu = nullptr;
    QFrame* Textpanel = nullptr;
    QFrame* Rotatepanel = nullptr;
    QFrame* Graphicspanel = nullptr;
    QFrame* Linepanel = nullptr;
    QFrame* Shapepanel = nullptr;
    QFrame* Basepanel = nullptr;
    QLabel* Instructionslabel = nullptr;
    QLabel* Commentbox = nullptr;
    QListWidget* Importlist = nullptr;
    QListWidget* Importlist2 = nullptr;
    QListWidget* Importlist3 = nullptr;
    QListWidget* Thicknesslist = nullptr;
    QListWidget* Linewidthlist = nullptr;
    QListWidget* Fillstylelist = nullptr;
    QListWidget* Borderstylelist = nullptr;
    QListWidget* Linestylelist = nullptr;
    QComboBox* Rotatelist = nullptr;
    QPlainTextEdit* Field0 = nullptr;
    QComboBox* Symbologylist = nullptr;
    QPushButton* Fontbutton = nullptr;
    QPushButton* Ansibutton = nullptr;
    // The empty braces value-initialise all three slots to nullptr.
    std::array<QCheckBox*, 3> Fontprop{};
    QGroupBox* Alignmentpanel = nullptr;
    std::array<QRadioButton*, 3> Aligncheck{};
    QPushButton* Numberingbutton = nullptr;
    QPushButton* Importbutton = nullptr;
    QPushButton* Snapbutton4 = nullptr;
    QPushButton* Colorbutton = nullptr;
    QLineEdit* Field1 = nullptr;
    QPushButton* Fontbutton2 = nullptr;
    QPushButton* Ansibutton2 = nullptr;
    std::array<QCheckBox*, 3> Fontprop2{};
    QPushButton* Importbutton3 = nullptr;
    QPushButton* Numberingbutton2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Picturefile = nullptr;
    QPushButton* Importbutton2 = nullptr;
    QPushButton* Snapbutton3 = nullptr;
    QPushButton* Reproportionbutton = nullptr;
    QPushButton* Rotatebutton = nullptr;
    QPushButton* Colorbutton2 = nullptr;
    QPushButton* Snapbutton = nullptr;
    QPushButton* Colorbutton3 = nullptr;
    QPushButton* Colorbutton4 = nullptr;
    QPushButton* Snapbutton2 = nullptr;

private:
    // findChild searches recursively and needs both the name and the class to match. A widget with
    // the right name but another class counts as missing. EXPECT_NE does not stop the constructor,
    // so one run reports every missing name.
    template <typename T> T* named(const QString& name) const {
        T* found = editor_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Not owned; the widget must outlive any use of the fields.
    const QWidget* editor_;
};
