// The Form Editor: the start window that shows one label on the canvas with its grid, the
// property panels at the right, and the menus of the designer.
#pragma once

#include "base/ScreenScale.h"
#include "editor/ChildWindow.h"

#include <QLocale>

class Canvas;
class CanvasView;
class CanvasZoom;
class DesignDocument;
class EditorCaption;
class EditorSelection;
class FileCommands;
class ObjectCreation;
class ObjectList;
class PositionFields;
class SelectedObjectCommands;
class SheetFormatCommands;
class ToolBar;
class GridMenu;
class Prompts;
class PropertyPanels;
class QAction;
class QActionGroup;
struct AppState;

class FormEditor : public ChildWindow {
    Q_OBJECT
public:
    // The editor fills `room` (pixels), or the whole screen but a strip at its foot when none
    // is given.
    FormEditor(Prompts& prompts, AppState& state, DesignDocument& document,
               QLocale::MeasurementSystem measurement, const QSize& room, const ScreenScale& screen,
               QWidget* parent = nullptr);

    QList<QMenu*> menus() const override { return menus_; }

    // Resets what every activation of the window resets: nothing selected, no object panel.
    void activate() override;
    // Nothing selected: no aspect ratio, no object panel.
    void hideSelection();

    // Off while a print run goes on: nothing may change the design or its sheet format then.
    void setEditingEnabled(bool enabled);

    // Lays the editor out anew to fill `room` (pixels), its panels and tool bar whole at its
    // right; the label and the design stay as they are.
    void fitInto(const QSize& room);

    CanvasView* view() const { return view_; }
    Canvas* canvas() const { return canvas_; }
    EditorCaption* caption() const { return caption_; }
    SheetFormatCommands* sheetFormats() const { return sheetFormats_; }
    FileCommands* fileCommands() const { return fileCommands_; }
    PropertyPanels* panels() const { return panels_; }
    EditorSelection* selection() const { return selection_; }
    ToolBar* toolBar() const { return toolBar_; }
    CanvasZoom* zoom() const { return zoom_; }
    PositionFields* positionFields() const { return positionFields_; }
    ObjectList* objectList() const { return objectList_; }
    QWidget* keyboardSink() const { return Utility_; }
    double heightTwips() const { return heightTwips_; }

signals:
    void exitRequested();
    void standardFormatChosen();
    void customizeRequested();
    void techSupportRequested();
    void printRequested();
    void mergeEditorRequested();

private:
    void layOut(const QSize& room);
    // The panels, the tool bar, the zoom status and the keyboard sink at their places.
    void placeControls();
    // The room right of the canvas: the panels' width and the gaps beside them.
    double panelRoom() const;
    void readDefaultFormat(QLocale::MeasurementSystem measurement);
    void buildFileMenu();
    void buildEditMenu();
    void buildObjectsMenu();
    void buildFormatsMenu();
    void buildEditing();
    void buildToolsMenu();
    void buildHelpMenu();
    void showTechInfo();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Prompts& prompts_;
    AppState& state_;
    DesignDocument& document_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    CanvasView* view_;
    Canvas* canvas_;
    EditorCaption* caption_;
    FileCommands* fileCommands_ = nullptr;
    PropertyPanels* panels_ = nullptr;
    GridMenu* gridMenu_ = nullptr;
    SheetFormatCommands* sheetFormats_ = nullptr;
    QAction* lockedCommand_ = nullptr;
    QWidget* Utility_ = nullptr;
    EditorSelection* selection_ = nullptr;
    ToolBar* toolBar_ = nullptr;
    CanvasZoom* zoom_ = nullptr;
    ObjectCreation* creation_ = nullptr;
    SelectedObjectCommands* commands_ = nullptr;
    PositionFields* positionFields_ = nullptr;
    ObjectList* objectList_ = nullptr;
    // The commands that change the design; a command disabled for its own reason stays so when
    // the group is enabled again.
    QActionGroup* editingCommands_;
    QList<QMenu*> menus_;
};
