// The six property panels at the right of the Form Editor, lying on one another, with the
// lists they hold, the instructions on the base panel and the hint label below them.
#pragma once

#include "document/ElementRef.h"

#include <QColor>
#include <QObject>
#include <array>

class DesignDocument;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct AppState;

class PropertyPanels : public QObject {
    Q_OBJECT
public:
    explicit PropertyPanels(QWidget* editor);

    // Places the panels at the right edge of a screen this many twips wide.
    void place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY);
    // Hides the five object panels; the base panel keeps its state.
    void hideObjectPanels();
    // Shows one object panel and hides the other five, the instructions with them.
    void showOnly(QFrame* panel);

    // ShowObjectPanel: the panel of the element's kind, loaded from it and put into the state
    // of its kind; the Edit menu follows. A text kind's object takes its kind's background
    // unless `applyKind` is false.
    void showObjectPanel(DesignDocument& document, ElementRef element, AppState& state,
                         bool applyKind = true);
    // LoadTextPanel: the visible text panel from the object.
    void loadTextPanel(const DesignDocument& document, ElementRef element, AppState& state);
    // The text controls of the panel-state row of a "text", "barcode" or "postnet" object.
    void applyTextKind(const QString& tag);
    void setEditMenuEnabled(bool enabled);
    // Disables the text controls that lines and shapes have no use for.
    void disableTextControls();

    // The Edit menu, enabled for the kinds whose panel holds a text entry.
    QMenu* Editmenu = nullptr;

    QFrame* Textpanel;
    QFrame* Rotatepanel;
    QFrame* Graphicspanel;
    QFrame* Linepanel;
    QFrame* Shapepanel;
    QFrame* Basepanel;
    QLabel* Instructionslabel;
    QLabel* Commentbox;

    QListWidget* Importlist;
    QListWidget* Importlist2;
    QListWidget* Importlist3;
    QListWidget* Thicknesslist;
    QListWidget* Linewidthlist;
    QListWidget* Fillstylelist;
    QListWidget* Borderstylelist;
    QListWidget* Linestylelist;
    QComboBox* Rotatelist;

    // Text Panel
    QPlainTextEdit* Field0;
    // What a bar code prints as; shown only while a bar code is selected.
    QComboBox* Symbologylist;
    QPushButton* Fontbutton;
    QPushButton* Ansibutton;
    std::array<QCheckBox*, 3> Fontprop{};
    QGroupBox* Alignmentpanel;
    std::array<QRadioButton*, 3> Aligncheck{};
    QPushButton* Numberingbutton;
    QPushButton* Importbutton;
    QPushButton* Snapbutton4;
    QPushButton* Colorbutton;
    // Rotated Text Panel
    QLineEdit* Field1;
    QPushButton* Fontbutton2;
    QPushButton* Ansibutton2;
    std::array<QCheckBox*, 3> Fontprop2{};
    QPushButton* Importbutton3;
    QPushButton* Numberingbutton2;
    QPushButton* Command3;
    QPushButton* Command2;
    // Graphics Panel
    QLabel* Picturefile;
    QPushButton* Importbutton2;
    QPushButton* Snapbutton3;
    QPushButton* Reproportionbutton;
    QPushButton* Rotatebutton;
    // Line and Shape Panels
    QPushButton* Colorbutton2;
    QPushButton* Snapbutton;
    QPushButton* Colorbutton3;
    QPushButton* Colorbutton4;
    QPushButton* Snapbutton2;

    // The colour that the editor's colour dialog returned last; the next one starts from it.
    QColor lastDialogColour = Qt::black;

    static constexpr double panelWidth = 2835;
    static constexpr double panelHeight = 5295;
    static constexpr double panelTop = 636;

    static QString instructionsText();

private:
    QFrame* makePanel(QWidget* editor, const char* name, const QString& caption);
    void buildTextPanel();
    void buildRotatePanel();
    void buildGraphicsPanel();
};
