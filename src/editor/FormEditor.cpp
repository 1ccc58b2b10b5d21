// The Form Editor window: layout, start-up, activation and its menus.
#include "editor/FormEditor.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/CanvasMouse.h"
#include "editor/CanvasView.h"
#include "editor/CanvasZoom.h"
#include "editor/CharacterPicker.h"
#include "editor/EditMenuCommands.h"
#include "editor/EditorCaption.h"
#include "editor/EditorSelection.h"
#include "editor/FigurePanelCommands.h"
#include "editor/FileCommands.h"
#include "editor/GraphicsPanelCommands.h"
#include "editor/GridMenu.h"
#include "editor/ObjectClipboard.h"
#include "editor/ObjectCreation.h"
#include "editor/ObjectList.h"
#include "editor/PanelHints.h"
#include "editor/PlaceholderCommands.h"
#include "editor/PositionFields.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedPanelCommands.h"
#include "editor/SelectedObjectCommands.h"
#include "editor/SelectionWatch.h"
#include "editor/SheetFormatCommands.h"
#include "editor/ShowDataCommands.h"
#include "editor/SymbologyCommands.h"
#include "editor/TextFitCommands.h"
#include "editor/TextPanelCommands.h"
#include "editor/ToolBar.h"
#include "formats/FormatTemplate.h"
#include "formats/StandardFormats.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

// The construction order matters: `layOut` needs `view_`, and it runs before `panels_` exists, so
// `panelRoom` falls back to `PropertyPanels::panelWidth` until `placeControls` uses the real panel
// width.
FormEditor::FormEditor(Prompts& prompts, AppState& state, DesignDocument& document,
                       QLocale::MeasurementSystem measurement, const QSize& room,
                       const ScreenScale& screen, QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), state_(state), document_(document) {
    setObjectName("Bizcard");
    setWindowTitle(QStringLiteral("Form Editor"));
    view_ = new CanvasView(*this, document_, state_, screen);
    canvas_ = view_->canvas();
    // The window's shortcuts act while the focus is inside it: it starts on the canvas.
    setFocusProxy(canvas_);
    caption_ = new EditorCaption(*this, document_);
    layOut(room);
    AppSetup::applyLocaleTest(state_, measurement);
    panels_ = new PropertyPanels(this);

    editingCommands_ = new QActionGroup(this);
    // With no exclusion, the group's checkable Locked command is not made exclusive with the
    // others; the group serves only to enable and disable the editing commands together.
    editingCommands_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    selection_ = new EditorSelection(*canvas_, document_, state_);
    creation_ = new ObjectCreation(document_, state_, prompts_, *selection_, *panels_, this);
    toolBar_ = new ToolBar(this);
    connect(toolBar_, &ToolBar::toolChosen, this, [this](ObjectKind kind) {
        // While a print run has disabled the editing commands, a tool chosen on the tool bar
        // creates nothing.
        if (editingCommands_->isEnabled())
            creation_->create(kind);
    });
    // The menus enter `menus_` in build order (File, Edit, zoom, Objects, Formats, Tools, Help),
    // and `menus()` returns that list. Tools must be built before `buildEditing`, which
    // dereferences `lockedCommand_`.
    buildFileMenu();
    buildEditMenu();
    // Zooming changes no design: it stays out of the editing commands, also during a print run.
    zoom_ = new CanvasZoom(*this, *view_, document_);
    menus_ << zoom_->menu();
    buildObjectsMenu();
    buildFormatsMenu();
    buildToolsMenu();
    buildHelpMenu();
    buildEditing();
    // `ShowDataCommands` adds its commands to the zoom menu, so it is built after `zoom_`.
    new ShowDataCommands(*this, document_, prompts_, *panels_, *canvas_, *zoom_->menu());
    gridMenu_->checkStep(state_.GridSize);
    // `placeControls` needs the tool bar, the zoom status, the keyboard sink, the position fields
    // and the object list, so it runs after `buildEditing`.
    placeControls();

    // A design replaced by another leaves nothing selected.
    connect(&document_, &DesignDocument::reset, this, &FormEditor::hideSelection);
    // The fallback format takes the canvas geometry, so it is read once the controls are placed.
    readDefaultFormat(measurement);
}

void FormEditor::buildEditing() {
    // The keyboard sink: holds the focus for the canvas's keys and shows nothing typed.
    Utility_ = new QWidget(this);
    Utility_->setObjectName("Utility");
    // `StrongFocus` lets the sink take the focus by tab or click; `placeControls` keeps it as a
    // 1×1 widget at the window's bottom-left corner.
    Utility_->setFocusPolicy(Qt::StrongFocus);
    commands_ = new SelectedObjectCommands(
        {*this, document_, state_, prompts_, *selection_, *panels_, *lockedCommand_, *Utility_});
    new FigurePanelCommands(document_, *selection_, *panels_, prompts_, *Utility_);
    auto* textPanel = new TextPanelCommands(document_, *selection_, *panels_, prompts_, *Utility_);
    new SymbologyCommands(document_, *selection_, *panels_, *Utility_);
    new TextFitCommands(document_, *selection_, *panels_, *Utility_);
    auto* rotatedPanel =
        new RotatedPanelCommands(document_, *selection_, *panels_, prompts_, *Utility_);
    new PlaceholderCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_,
                            *textPanel, *rotatedPanel);
    new GraphicsPanelCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_);
    new PanelHints(*panels_);
    auto* clipboard = new ObjectClipboard(document_, state_, *selection_, *panels_, this);
    new EditMenuCommands(
        *panels_,
        *new CharacterPicker(this, view_->screenTwipsPerPixelX(), view_->screenTwipsPerPixelY()),
        *clipboard, *selection_);
    // The commands that change the design rest while a print run goes on.
    for (const char* name : {"mnuCut", "mnuPaste", "mnuDuplicate"})
        editingCommands_->addAction(findChild<QAction*>(QLatin1String(name)));
    auto* mouse = new CanvasMouse(
        {*canvas_, document_, state_, prompts_, *selection_, *panels_, *lockedCommand_, *Utility_});
    // A click on an empty spot of the canvas places the next object that `ObjectCreation` has
    // pending.
    connect(mouse, &CanvasMouse::emptySpotClicked, creation_, &ObjectCreation::placeNextAt);
    connect(panels_, &PropertyPanels::snapToGridPressed, commands_,
            &SelectedObjectCommands::snapToGrid);
    positionFields_ = new PositionFields(document_, *selection_, *panels_, prompts_, this);
    objectList_ = new ObjectList(document_, *selection_, *panels_, this);
    auto* selectionWatch = new SelectionWatch(*selection_, document_);
    // Both the position fields and the object list reload whenever the selection may have changed.
    connect(selectionWatch, &SelectionWatch::selectionMayHaveChanged, positionFields_,
            &PositionFields::load);
    connect(selectionWatch, &SelectionWatch::selectionMayHaveChanged, objectList_,
            &ObjectList::load);
    // The pointer over the editor's free area takes the tool tip and the hint away; over the
    // canvas only the hint.
    setMouseTracking(true);
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event) {
    // Over the canvas the hint is cleared only while the base panel is not showing, and the cursor
    // is reset to the arrow. The event still goes on to the base filter and to the canvas.
    if (watched == canvas_ && event->type() == QEvent::MouseMove) {
        if (!panels_->basePanelShown())
            panels_->clearHint();
        canvas_->setCursor(Qt::ArrowCursor);
    }
    return ChildWindow::eventFilter(watched, event);
}

void FormEditor::mouseMoveEvent(QMouseEvent* event) {
    // This handler gets moves over the window's own free area, since tracking is on; there the
    // tool bar's tool tip and the hint both go.
    toolBar_->pointerLeft();
    panels_->clearHint();
    ChildWindow::mouseMoveEvent(event);
}

void FormEditor::placeControls() {
    const double perPixelX = view_->screenTwipsPerPixelX();
    const double perPixelY = view_->screenTwipsPerPixelY();
    view_->place(QSizeF(widthTwips_, heightTwips_), panelRoom());
    panels_->place(widthTwips_, perPixelX, perPixelY);
    // Layout sizes are in twips and are rounded to pixels: at 15 twips per pixel, `px(360)` is 24
    // pixels and `py(60)` is 4.
    const auto px = [perPixelX](double twips) { return qRound(twips / perPixelX); };
    const auto py = [perPixelY](double twips) { return qRound(twips / perPixelY); };
    const int width = panels_->widthPixels(perPixelX);
    const int left = panels_->left();
    toolBar_->place(left, py(60), QSize(px(360), py(330)), py(420), QSize(px(855), py(210)));
    zoom_->placeStatus();
    Utility_->setGeometry(0, height() - 2, 1, 1);
    // The position fields and the objects list below the hint, the list down to the foot.
    const int below = panels_->bottom() + py(60);
    const int strip = positionFields_->sizeHint().height();
    positionFields_->setGeometry(left, below, width, strip);
    const int listTop = below + strip + py(60);
    // The list is at least `py(900)` high (60 pixels at 15 twips per pixel). Otherwise it reaches
    // 120 twips above the foot: with a height of 700, a `listTop` of 500 and a `py(120)` of 8, it
    // gets 192.
    objectList_->setGeometry(left, listTop, width, std::max(py(900), height() - listTop - py(120)));
}

double FormEditor::panelRoom() const {
    const double perPixelX = view_->screenTwipsPerPixelX();
    const double panels =
        panels_ ? panels_->widthPixels(perPixelX) * perPixelX : PropertyPanels::panelWidth;
    // Beside the panels: the canvas's scroll bar and a gap, and the window's right margin.
    constexpr double besidePanels = 765;
    return panels + besidePanels;
}

void FormEditor::fitInto(const QSize& room) {
    // `room` is compared in pixels with the current size, so an unchanged or empty room redoes no
    // layout.
    if (room.isEmpty() || room == size())
        return;
    layOut(room);
    placeControls();
    view_->refresh();
}

void FormEditor::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move the selected object (at their release); they never scroll the
    // workspace that holds the editor.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An accepted key press is not passed on to the parent, so the arrows never reach the
        // workspace; the move itself happens on release, elsewhere.
        event->accept();
        break;
    default:
        ChildWindow::keyPressEvent(event);
        break;
    }
}

void FormEditor::buildEditMenu() {
    // Its commands act on the panels' text entries; the panels enable it for the text kinds.
    auto* menu = new QMenu(QStringLiteral("&Edit"), this);
    menu->setObjectName("Editmenu");
    // The menu starts disabled; the panels enable it for the text kinds.
    menu->setEnabled(false);
    panels_->setEditMenu(menu);
    menus_ << menu;
}

void FormEditor::setEditingEnabled(bool enabled) {
    // The zoom commands are left out on purpose, so zooming stays available during a print run.
    editingCommands_->setEnabled(enabled);
    commands_->setKeysEnabled(enabled);
    canvas_->setEnabled(enabled);
    panels_->setEnabled(enabled);
    positionFields_->setEnabled(enabled);
    objectList_->setEnabled(enabled);
}

void FormEditor::layOut(const QSize& room) {
    const double perPixelX = view_->screenTwipsPerPixelX();
    const double perPixelY = view_->screenTwipsPerPixelY();
    // With no room given, the primary screen's size is used, or 1024×768 when there is no screen.
    // At 1920×1080 and 15 twips per pixel, this gives 28800 × 16095 twips and a fixed size of
    // 1920×1073.
    if (room.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize screenPixels = screen ? screen->geometry().size() : QSize(1024, 768);
        widthTwips_ = screenPixels.width() * perPixelX;
        heightTwips_ = screenPixels.height() * perPixelY - 105;
    } else {
        widthTwips_ = room.width() * perPixelX;
        heightTwips_ = room.height() * perPixelY;
    }
    setFixedSize(qRound(widthTwips_ / perPixelX), qRound(heightTwips_ / perPixelY));
    view_->place(QSizeF(widthTwips_, heightTwips_), panelRoom());
}

void FormEditor::readDefaultFormat(QLocale::MeasurementSystem measurement) {
    SheetFormat format = document_.sheetFormat();
    // The measurement system decides the units; millimetres are always the opposite of inches.
    format.InchesFlag = AppSetup::usesInches(measurement);
    format.MillimetersFlag = !format.InchesFlag;
    // The path is `AppPath` joined directly to the file name, so `AppPath` must already end with a
    // separator.
    if (!FormatTemplate::readDefaultFile(state_.AppPath + QStringLiteral("DEFAULT.fmt"), format)) {
        const QRectF canvasRect = canvas_->geometryTwips();
        // Without a default file, the fallback is a single label with 720-twip (half-inch)
        // margins, 120 twips smaller than the canvas each way.
        format.LeftMargin = 720;
        format.TopMargin = 720;
        format.LabelWidth = static_cast<float>(canvasRect.width() - 120);
        format.LabelHeight = static_cast<float>(canvasRect.height() - 120);
        format.RowCount = 1;
        format.ColumnCount = 1;
    }
    document_.adoptSheetFormat(format);
}

void FormEditor::activate() {
    hideSelection();
}

void FormEditor::hideSelection() {
    selection_->clear();
    panels_->hideObjectPanels();
}

void FormEditor::buildFileMenu() {
    auto* menu = new QMenu(QStringLiteral("&File"), this);
    menu->setObjectName("filemenu");
    QAction* newClear = addCommand(menu, "filenew", "&New/Clear", QKeySequence("Ctrl+N"));
    QAction* open = addCommand(menu, "fileopen", "&Open", QKeySequence("Ctrl+O"));
    QAction* save = addCommand(menu, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
    QAction* saveAs = addCommand(menu, "savemenu", "Save &As", QKeySequence("Ctrl+A"));
    QMenu* recentForms = menu->addMenu(QStringLiteral("Recent &Forms"));
    recentForms->setObjectName(QStringLiteral("mnuRecentForms"));
    // Only New/Clear and Open rest during a print run; Save and Save As stay available.
    for (QAction* action : {newClear, open})
        editingCommands_->addAction(action);
    fileCommands_ = new FileCommands({*newClear, *open, *save, *saveAs, *recentForms}, *view_,
                                     prompts_, state_, document_, this);
    // A form opened leaves nothing selected and no panel shown, whether or not it can be read.
    connect(fileCommands_, &FileCommands::opening, this, [this] {
        panels_->hideInstructions();
        hideSelection();
    });
    menu->addSeparator();
    QAction* print = addCommand(menu, "mnuPrint", "&Print", QKeySequence("Ctrl+P"));
    connect(print, &QAction::triggered, this, &FormEditor::printRequested);
    menu->addSeparator();
    QAction* merge = addCommand(menu, "mnuMergeEditor", "&Merge File Editor");
    connect(merge, &QAction::triggered, this, &FormEditor::mergeEditorRequested);
    menu->addSeparator();
    connect(addCommand(menu, "mnuExit", "E&xit"), &QAction::triggered, this,
            &FormEditor::exitRequested);
    menus_ << menu;
}

void FormEditor::buildFormatsMenu() {
    sheetFormats_ = new SheetFormatCommands(*this, prompts_, state_, document_, *caption_);
    connect(sheetFormats_, &SheetFormatCommands::formatChosen, this,
            &FormEditor::standardFormatChosen);
    auto* menu = new QMenu(QStringLiteral("For&mats"), this);
    menu->setObjectName("mnuFormats");
    auto* standard = menu->addMenu(QStringLiteral("&Standard Formats"));
    standard->setObjectName("mnuStandardFormats");
    for (const StandardFormat& format : standardFormats()) {
        if (format.separatorBefore)
            standard->addSeparator();
        QAction* action = standard->addAction(format.menuCaption);
        action->setObjectName(format.objectName);
        // Every standard format joins the editing group, so none can be applied during a print
        // run.
        editingCommands_->addAction(action);
        connect(action, &QAction::triggered, sheetFormats_,
                [this, &format] { sheetFormats_->chooseStandardFormat(format); });
    }
    QAction* labelStock = addCommand(menu, "mnuLabelStock", QStringLiteral("Label &Stock..."),
                                     QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    connect(labelStock, &QAction::triggered, sheetFormats_, &SheetFormatCommands::chooseLabelStock);
    QAction* privateFormats = addCommand(menu, "mnuPrivateFormats", "&Private Formats");
    connect(privateFormats, &QAction::triggered, sheetFormats_,
            &SheetFormatCommands::applyPrivateFormat);
    QAction* customize = addCommand(menu, "mnuCustomize", "&Customize");
    connect(customize, &QAction::triggered, this, [this] {
        // The caption turns plain before the customization is requested.
        caption_->showPlain();
        emit customizeRequested();
    });
    for (QAction* action : {labelStock, privateFormats, customize})
        editingCommands_->addAction(action);
    menus_ << menu;
}

void FormEditor::buildToolsMenu() {
    auto* menu = new QMenu(QStringLiteral("&Tools"), this);
    menu->setObjectName("mnuTools");
    gridMenu_ = new GridMenu(prompts_, this);
    menu->addMenu(gridMenu_);
    // Added to the window with `WidgetWithChildrenShortcut`, the refresh shortcut works whenever
    // the focus is inside the editor, the canvas and the keyboard sink included.
    addAction(gridMenu_->refreshAction());
    gridMenu_->refreshAction()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A step given is stored as the new grid size; without one, the grid is only redrawn with the
    // size already set.
    connect(gridMenu_, &GridMenu::stepChosen, this, [this](std::optional<int> step) {
        if (step)
            state_.GridSize = static_cast<qint16>(*step);
        view_->redrawGrid();
    });
    connect(gridMenu_, &GridMenu::refreshRequested, this, [this] {
        view_->updateScrollBars();
        view_->redrawGrid();
    });
    lockedCommand_ = addCommand(menu, "mnuLocked", "&Locked");
    lockedCommand_->setCheckable(true);
    editingCommands_->addAction(lockedCommand_);
    // Locking acts on the selected object: offered while one is selected.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { lockedCommand_->setEnabled(selection_->selectedObject().has_value()); });
    connect(lockedCommand_, &QAction::triggered, this,
            [this](bool checked) { commands_->setLocked(checked); });
    menus_ << menu;
}

void FormEditor::buildHelpMenu() {
    QMenu* menu = addHelpMenu("helpmenu", "helpsubmenu", QStringLiteral("&Online Help"));
    connect(addCommand(menu, "mnuTechSupp", "&Technical Support"), &QAction::triggered, this,
            &FormEditor::techSupportRequested);
    connect(addCommand(menu, "mnuTechInfo", "Tech&Info"), &QAction::triggered, this,
            &FormEditor::showTechInfo);
    menus_ << menu;
}

void FormEditor::showTechInfo() {
    // The message is the application's title and date, followed by a CR-LF line end.
    prompts_.message(QStringLiteral("Application: ") + state_.AppTitle + u' ' + state_.AppDate +
                         QStringLiteral("\r\n"),
                     QStringLiteral("Technical Info"), Prompts::Icon::Information);
}
