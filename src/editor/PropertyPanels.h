// The six property panels at the right of the Form Editor, lying on one another, with the
// lists they hold, the instructions on the base panel and the hint label below them.
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QListWidget;
class QComboBox;
class QWidget;

class PropertyPanels : public QObject {
    Q_OBJECT
public:
    explicit PropertyPanels(QWidget* editor);

    // Places the panels at the right edge of a screen this many twips wide.
    void place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY);
    // Hides the five object panels; the base panel keeps its state.
    void hideObjectPanels();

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

    static constexpr double panelWidth = 2835;
    static constexpr double panelHeight = 4800;
    static constexpr double panelTop = 636;

    static QString instructionsText();

private:
    QFrame* makePanel(QWidget* editor, const char* name);
};
