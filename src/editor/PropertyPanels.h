// The six property panels at the right of the Form Editor, lying on one another: the Text,
// Rotated Text, Graphics, Line and Shape Panels, the base panel with the instructions, and the
// hint label below them. Which panel shows, and what it shows of an object, is decided here;
// what the user does in a panel, the panel itself tells.
#pragma once

#include "document/Design.h"
#include "document/ElementRef.h"

#include <QColor>
#include <QObject>
#include <QStringList>

class Design;
class DesignDocument;
class GraphicsPanel;
class LinePanel;
class QFrame;
class QLabel;
class QMenu;
class QWidget;
class RotatedTextPanel;
class ShapePanel;
class TextPanel;

class PropertyPanels : public QObject {
    Q_OBJECT
public:
    explicit PropertyPanels(QWidget* editor);

    TextPanel& text() const { return *text_; }
    RotatedTextPanel& rotated() const { return *rotated_; }
    GraphicsPanel& graphics() const { return *graphics_; }
    LinePanel& line() const { return *line_; }
    ShapePanel& shape() const { return *shape_; }

    // Places the panels at the right edge of a screen this many twips wide.
    void place(double screenWidthTwips, double twipsPerPixelX, double twipsPerPixelY);
    // The pixel row below the hint line, where the editor's other tools begin.
    int bottom() const;
    // The panels' left edge, where the editor's other tools line up.
    int left() const;
    // Hides the five object panels; the base panel keeps its state.
    void hideObjectPanels();
    // The panels take no input while the editor is busy elsewhere.
    void setEnabled(bool enabled);
    bool basePanelShown() const;
    // The instructions go once a form is opened or an object created.
    void hideInstructions();

    // ShowObjectPanel: the panel of the element's kind, loaded from it; the Edit menu follows.
    // Nothing of the object changes.
    void showObjectPanel(const DesignDocument& document, ElementRef element);
    // The panel of a new object, preset for it, its entry in the focus.
    void showNewObject(const Design& design, ElementRef element);

    // The Edit menu, enabled for the kinds whose panel holds a text entry, and while its
    // commands offer something to do with the selected objects or the clipboard's.
    void setEditMenu(QMenu* menu) { editMenu_ = menu; }
    QMenu* editMenu() const { return editMenu_; }
    // No text entry to edit: the menu stays only for the object commands.
    void closeTextEditing() { setEditMenuEnabled(false); }
    void offerObjectCommands(bool offered);

    // The Import lists of the Text, Rotated Text and Graphics Panels name the fields of the
    // design's data file; none: they offer field numbers.
    void nameFields(const QStringList& names);

    // The hint line below the panels.
    void showHint(const QString& hint);
    void clearHint();
    // The five object panels, for the hints of their controls.
    QList<QFrame*> objectPanels() const;

    // The colour that the editor's colour dialog returned last; the next one starts from it.
    QColor lastDialogColour = Qt::black;

    // The panels' width: at least panelWidth twips, wider where their controls need it (a
    // large font, a longer caption).
    int widthPixels(double twipsPerPixelX) const;

    static constexpr double panelWidth = 2835;
    static constexpr double panelHeight = 5295;
    static constexpr double panelTop = 636;

    static QString instructionsText();

signals:
    // Snap-to-Grid pressed on any panel.
    void snapToGridPressed();

private:
    // The base panel with the instructions.
    QFrame* Basepanel;

    // The object panels and the base panel.
    QList<QFrame*> allPanels() const;
    // Shows one panel and hides the others, the instructions with them.
    void showOnly(QFrame* panel);
    void setEditMenuEnabled(bool enabled);
    // The panel of a label part's kind: the Text, Line or Shape Panel.
    QFrame* panelOfLabel(ObjectKind kind) const;

    TextPanel* text_;
    RotatedTextPanel* rotated_;
    GraphicsPanel* graphics_;
    LinePanel* line_;
    ShapePanel* shape_;
    QLabel* hint_;
    QMenu* editMenu_ = nullptr;
    bool textEditing_ = false;
    bool objectCommandsOffered_ = false;
};
