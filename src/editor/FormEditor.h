// The Form Editor: the start window that shows one label on the canvas with its grid, the
// property panels at the right, and the menus of the designer.
#pragma once

#include <memory>

#include "base/ScreenScale.h"
#include "editor/ChildWindow.h"

#include <QLocale>

class Canvas;
class CanvasMouse;
class CanvasZoom;
class DesignDocument;
class EditorSelection;
class FileCommands;
class ObjectCreation;
class SelectedObjectCommands;
class ToolBar;
class GridMenu;
class Prompts;
class PropertyPanels;
class QAction;
class QActionGroup;
class QScrollBar;
class LabelStockCatalogue;
struct AppState;
struct LabelStock;
struct StandardFormat;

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
    void activate();
    // Nothing selected: no aspect ratio, no object panel.
    void hideSelection();
    // Asks whether unsaved changes may be discarded; true to go on.
    bool askToDiscard(const QString& title);

    // Off while a print run goes on: nothing may change the design or its sheet format then.
    void setEditingEnabled(bool enabled);

    void chooseStandardFormat(const StandardFormat& format);
    // "Label &Stock...": opens the Label Stock dialog over the catalogue (read once, on first
    // use); OK applies the chosen stock.
    void chooseLabelStock();
    // The stock's sheet format, unit and paper as one step; the caption names the stock.
    void applyLabelStock(const LabelStock& stock);
    // The catalogue the dialog offers (tests give their own); read from the installed
    // folders when none was given.
    void setLabelStocks(std::shared_ptr<const LabelStockCatalogue> catalogue);
    // "&Private Formats": applies a format template chosen in an open dialog.
    void applyPrivateFormat();
    // Lays the editor out anew to fill `room` (pixels), its panels and tool bar whole at its
    // right; the label and the design stay as they are.
    void fitInto(const QSize& room);
    // After the label size changed: back to the origin, scroll bars, grid.
    void canvasRefresh();
    void scrollToOrigin();
    void scrollBarUpdate();
    void gridRedraw();

    Canvas* canvas() const { return canvas_; }
    FileCommands* fileCommands() const { return fileCommands_; }
    PropertyPanels* panels() const { return panels_; }
    EditorSelection* selection() const { return selection_; }
    ToolBar* toolBar() const { return toolBar_; }
    CanvasZoom* zoom() const { return zoom_; }
    QWidget* keyboardSink() const { return Utility_; }
    QScrollBar* horizontalScrollBar() const { return hScroll_; }
    QScrollBar* verticalScrollBar() const { return vScroll_; }
    double widthTwips() const { return widthTwips_; }
    double heightTwips() const { return heightTwips_; }

signals:
    void exitRequested();
    void standardFormatChosen();
    void customizeRequested();
    void onlineHelpRequested();
    void techSupportRequested();
    void printRequested();
    void mergeEditorRequested();

private:
    void layOut(const QSize& room);
    // The panels, the tool bar, the zoom status and the keyboard sink at their places.
    void placeControls();
    void readDefaultFormat(QLocale::MeasurementSystem measurement);
    void scrollHorizontally(int value);
    void scrollVertically(int value);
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
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    Canvas* canvas_;
    FileCommands* fileCommands_ = nullptr;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    PropertyPanels* panels_;
    GridMenu* gridMenu_ = nullptr;
    std::shared_ptr<const LabelStockCatalogue> labelStocks_;
    // Titles of the stocks chosen in this session, most recent first.
    QStringList recentStocks_;
    QAction* lockedCommand_ = nullptr;
    QWidget* Utility_ = nullptr;
    EditorSelection* selection_ = nullptr;
    ToolBar* toolBar_ = nullptr;
    CanvasZoom* zoom_ = nullptr;
    ObjectCreation* creation_ = nullptr;
    SelectedObjectCommands* commands_ = nullptr;
    // The commands that change the design; a command disabled for its own reason stays so when
    // the group is enabled again.
    QActionGroup* editingCommands_;
    QList<QMenu*> menus_;
};
