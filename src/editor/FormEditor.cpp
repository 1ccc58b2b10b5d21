// The Form Editor window: layout, start-up, activation, scrolling and its menus.
#include "editor/FormEditor.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/CanvasMouse.h"
#include "editor/CanvasZoom.h"
#include "editor/CharacterPicker.h"
#include "editor/EditMenuCommands.h"
#include "editor/EditorSelection.h"
#include "editor/FigurePanelCommands.h"
#include "editor/FileCommands.h"
#include "editor/GraphicsPanelCommands.h"
#include "editor/GridMenu.h"
#include "editor/LabelStockDialog.h"
#include "editor/ObjectCreation.h"
#include "editor/PanelHints.h"
#include "editor/PlaceholderCommands.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedPanelCommands.h"
#include "editor/SelectedObjectCommands.h"
#include "editor/SymbologyCommands.h"
#include "editor/TextPanelCommands.h"
#include "editor/ToolBar.h"
#include "formats/FormatTemplate.h"
#include "formats/LabelStockCatalogue.h"
#include "formats/StandardFormats.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace {

// Room at the right of the canvas for the panels, and below it for the scroll bar.
constexpr double panelRoom = 3600;
constexpr double startBottomRoom = 1440;
constexpr double scrolledBottomRoom = 1200;

} // namespace

FormEditor::FormEditor(Prompts& prompts, AppState& state, DesignDocument& document,
                       QLocale::MeasurementSystem measurement, const QSize& room, QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), state_(state), document_(document) {
    setObjectName("Bizcard");
    setWindowTitle(QStringLiteral("Form Editor"));
    canvas_ = new Canvas(document_, this);
    // The window's shortcuts act while the focus is inside it: it starts on the canvas.
    setFocusProxy(canvas_);
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setObjectName("HScroll1");
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName("VScroll1");
    connect(hScroll_, &QScrollBar::valueChanged, this, &FormEditor::scrollHorizontally);
    connect(vScroll_, &QScrollBar::valueChanged, this, &FormEditor::scrollVertically);

    takeTwipsPerPixel();
    layOut(room);
    AppSetup::applyLocaleTest(state_, measurement);
    panels_ = new PropertyPanels(this);

    editingCommands_ = new QActionGroup(this);
    editingCommands_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    selection_ = new EditorSelection(*canvas_, document_, state_);
    creation_ = new ObjectCreation(document_, state_, prompts_, *selection_, *panels_, this);
    toolBar_ = new ToolBar(this);
    connect(toolBar_, &ToolBar::toolChosen, this, [this](ObjectKind kind) {
        if (editingCommands_->isEnabled())
            creation_->create(kind);
    });
    buildFileMenu();
    buildEditMenu();
    // Zooming changes no design: it stays out of the editing commands, also during a print run.
    zoom_ = new CanvasZoom(*this, document_);
    menus_ << zoom_->menu();
    buildObjectsMenu();
    buildFormatsMenu();
    buildToolsMenu();
    buildHelpMenu();
    buildEditing();
    fileCommands_ = new FileCommands(*this, prompts_, state_, document_);
    gridMenu_->checkStep(state_.GridSize);
    placeControls();

    // The canvas follows the document: a new sheet format redraws it from the origin, a design
    // replaced by another leaves nothing selected.
    connect(&document_, &DesignDocument::sheetFormatChanged, this, &FormEditor::canvasRefresh);
    connect(&document_, &DesignDocument::reset, this, &FormEditor::hideSelection);
    readDefaultFormat(measurement);
}

void FormEditor::buildEditing() {
    // The keyboard sink: holds the focus for the canvas's keys and shows nothing typed.
    Utility_ = new QWidget(this);
    Utility_->setObjectName("Utility");
    Utility_->setFocusPolicy(Qt::StrongFocus);
    commands_ = new SelectedObjectCommands(
        {*this, document_, state_, prompts_, *selection_, *panels_, *lockedCommand_, *Utility_});
    new FigurePanelCommands(document_, *selection_, *panels_, prompts_, *Utility_);
    auto* textPanel =
        new TextPanelCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_);
    new SymbologyCommands(document_, state_, *selection_, *panels_, *Utility_);
    auto* rotatedPanel =
        new RotatedPanelCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_);
    new PlaceholderCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_,
                            *textPanel, *rotatedPanel);
    new GraphicsPanelCommands(document_, state_, *selection_, *panels_, prompts_, *Utility_);
    new PanelHints(*panels_);
    new EditMenuCommands(*panels_, *new CharacterPicker(this, twipsPerPixelX_, twipsPerPixelY_));
    new CanvasMouse(
        {*canvas_, document_, state_, prompts_, *selection_, *panels_, *lockedCommand_, *Utility_});
    for (QPushButton* snap : {panels_->Snapbutton4, panels_->Command3, panels_->Snapbutton3,
                              panels_->Snapbutton2, panels_->Snapbutton})
        connect(snap, &QPushButton::clicked, commands_, &SelectedObjectCommands::snapToGrid);
    // The pointer over the editor's free area takes the tool tip and the hint away; over the
    // canvas only the hint.
    setMouseTracking(true);
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::MouseMove) {
        if (!panels_->Basepanel->isVisible())
            panels_->Commentbox->clear();
        canvas_->setCursor(Qt::ArrowCursor);
    }
    return ChildWindow::eventFilter(watched, event);
}

void FormEditor::mouseMoveEvent(QMouseEvent* event) {
    toolBar_->pointerLeft();
    panels_->Commentbox->clear();
    ChildWindow::mouseMoveEvent(event);
}

void FormEditor::placeControls() {
    panels_->place(widthTwips_, twipsPerPixelX_, twipsPerPixelY_);
    const auto px = [this](double twips) { return qRound(twips / twipsPerPixelX_); };
    const int left = px(widthTwips_ - PropertyPanels::panelWidth - 240);
    toolBar_->place(left, qRound(60 / twipsPerPixelY_),
                    QSize(px(360), qRound(330 / twipsPerPixelY_)), qRound(420 / twipsPerPixelY_),
                    QSize(px(855), qRound(210 / twipsPerPixelY_)));
    zoom_->placeStatus();
    Utility_->setGeometry(0, height() - 2, 1, 1);
}

void FormEditor::fitInto(const QSize& room) {
    if (room.isEmpty() || room == size())
        return;
    layOut(room);
    placeControls();
    canvasRefresh();
}

void FormEditor::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move the selected object (at their release); they never scroll the
    // workspace that holds the editor.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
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
    menu->setEnabled(false);
    panels_->Editmenu = menu;
    menus_ << menu;
}

void FormEditor::buildObjectsMenu() {
    auto* menu = new QMenu(QStringLiteral("&Objects"), this);
    menu->setObjectName("objectmenu");
    QUndoStack& history = document_.undoStack();
    QAction* undo = addCommand(menu, "mnuUndo", "&Undo", QKeySequence::Undo);
    QAction* redo = addCommand(menu, "mnuRedo", "&Redo", QKeySequence("Ctrl+Y"));
    redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    for (QAction* action : {undo, redo})
        editingCommands_->addAction(action);
    const auto updateHistory = [undo, redo, &history] {
        undo->setText(history.canUndo() ? QStringLiteral("&Undo ") + history.undoText()
                                        : QStringLiteral("&Undo"));
        redo->setText(history.canRedo() ? QStringLiteral("&Redo ") + history.redoText()
                                        : QStringLiteral("&Redo"));
        undo->setEnabled(history.canUndo());
        redo->setEnabled(history.canRedo());
    };
    connect(&history, &QUndoStack::indexChanged, this, updateHistory);
    connect(&history, &QUndoStack::cleanChanged, this, updateHistory);
    updateHistory();
    connect(undo, &QAction::triggered, this, [this] { commands_->undo(); });
    connect(redo, &QAction::triggered, this, [this] { commands_->redo(); });
    menu->addSeparator();

    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        ObjectKind kind;
        bool separatorAfter;
    } creations[] = {
        {"addobjectmenu", "&Text Object", "Ctrl+T", ObjectKind::Text, false},
        {"mnuRotated", "&Rotated Text", "Ctrl+R", ObjectKind::RotatedText, true},
        {"addobjectmenu2", "&Graphics / Image", "Ctrl+G", ObjectKind::Image, true},
        {"mnuHorizontalline", "&Line", "Ctrl+L", ObjectKind::Line, false},
        {"mnuSquare", "S&quare or Rectangle", "Ctrl+Q", ObjectKind::Square, false},
        {"mnuCircle", "C&ircle or Oval", "Ctrl+I", ObjectKind::Circle, true},
        {"mnuPostNet", "&PostNet Code", "", ObjectKind::Postnet, false},
        {"mnuBarcode", "&Bar Code", "", ObjectKind::Barcode, false},
    };
    for (const auto& creation : creations) {
        QAction* action = addCommand(menu, creation.name, QString::fromLatin1(creation.caption),
                                     QKeySequence(QLatin1String(creation.shortcut)));
        editingCommands_->addAction(action);
        const ObjectKind kind = creation.kind;
        connect(action, &QAction::triggered, this, [this, kind] { creation_->create(kind); });
        if (creation.separatorAfter)
            menu->addSeparator();
    }
    menu->addSeparator();
    QAction* remove = addCommand(menu, "removeobject", "&Remove  Object");
    editingCommands_->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] { commands_->removeObject(); });
    // Removal is offered while an object's handles or end marks show.
    connect(menu, &QMenu::aboutToShow, this, [this, remove] {
        remove->setEnabled(selection_->handlesShown() || selection_->endMarksShown());
    });
    menus_ << menu;
}

void FormEditor::setEditingEnabled(bool enabled) {
    editingCommands_->setEnabled(enabled);
    commands_->setKeysEnabled(enabled);
    canvas_->setEnabled(enabled);
    for (QFrame* panel : {panels_->Textpanel, panels_->Rotatepanel, panels_->Graphicspanel,
                          panels_->Linepanel, panels_->Shapepanel, panels_->Basepanel})
        panel->setEnabled(enabled);
}

void FormEditor::takeTwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    twipsPerPixelX_ = 1440.0 / (dpiX > 0 ? dpiX : 96.0);
    twipsPerPixelY_ = 1440.0 / (dpiY > 0 ? dpiY : 96.0);
    canvas_->setTwipsPerPixel(twipsPerPixelX_, twipsPerPixelY_);
}

void FormEditor::layOut(const QSize& room) {
    if (room.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize screenPixels = screen ? screen->geometry().size() : QSize(1024, 768);
        widthTwips_ = screenPixels.width() * twipsPerPixelX_;
        heightTwips_ = screenPixels.height() * twipsPerPixelY_ - 105;
    } else {
        widthTwips_ = room.width() * twipsPerPixelX_;
        heightTwips_ = room.height() * twipsPerPixelY_;
    }
    setFixedSize(qRound(widthTwips_ / twipsPerPixelX_), qRound(heightTwips_ / twipsPerPixelY_));

    const QRectF canvasRect(0, 0, widthTwips_ - panelRoom, heightTwips_ - startBottomRoom);
    canvas_->setGeometryTwips(canvasRect);
    const int right = qRound(canvasRect.width() / twipsPerPixelX_);
    const int bottom = qRound(canvasRect.height() / twipsPerPixelY_);
    vScroll_->setGeometry(right, 0, vScroll_->sizeHint().width(), bottom);
    hScroll_->setGeometry(0, bottom, right, hScroll_->sizeHint().height());
    vScroll_->raise();
    hScroll_->raise();
}

void FormEditor::readDefaultFormat(QLocale::MeasurementSystem measurement) {
    SheetFormat format = document_.sheetFormat();
    format.InchesFlag = AppSetup::usesInches(measurement);
    format.MillimetersFlag = !format.InchesFlag;
    if (!FormatTemplate::readDefaultFile(state_.AppPath + QStringLiteral("DEFAULT.fmt"), format)) {
        const QRectF canvasRect = canvas_->geometryTwips();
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
    takeTwipsPerPixel();
    hideSelection();
}

void FormEditor::hideSelection() {
    selection_->clear();
    panels_->hideObjectPanels();
}

bool FormEditor::askToDiscard(const QString& title) {
    if (!document_.changesPending())
        return true;
    return prompts_.message(QStringLiteral("The changes have not been saved.  OK to discard?"),
                            title, Prompts::Icon::Question,
                            Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

void FormEditor::chooseStandardFormat(const StandardFormat& format) {
    SheetFormat chosen = document_.sheetFormat();
    format.applyTo(chosen);
    document_.setSheetFormat(chosen);
    setWindowTitle(format.editorCaption);
    emit standardFormatChosen();
}

void FormEditor::setLabelStocks(std::shared_ptr<const LabelStockCatalogue> catalogue) {
    labelStocks_ = std::move(catalogue);
}

void FormEditor::chooseLabelStock() {
    if (!labelStocks_) {
        const BusyPointer busy;
        labelStocks_ =
            std::make_shared<const LabelStockCatalogue>(LabelStockCatalogue::installed());
        for (const QString& problem : labelStocks_->problems())
            qWarning("Label stock catalogue: %s", qPrintable(problem));
    }
    if (labelStocks_->empty()) {
        prompts_.message(QStringLiteral("No label stocks are installed (the glabels-data "
                                        "package)."),
                         QStringLiteral("Label Stock"), Prompts::Icon::Exclamation);
        return;
    }
    auto* dialog = new LabelStockDialog(*labelStocks_, recentStocks_, this);
    // The dialog goes once its signals are done; the catalogue stays alive with it.
    connect(dialog, &QDialog::finished, this, [this, dialog, keep = labelStocks_](int result) {
        if (const LabelStock* stock = dialog->chosen(); stock && result == QDialog::Accepted)
            applyLabelStock(*stock);
        dialog->deleteLater();
    });
    dialog->open();
}

// The sheet format's signal refreshes the canvas; the design's objects, the crop-marks choice
// and the unsaved-changes flag stay as they are, as for a standard format.
void FormEditor::applyLabelStock(const LabelStock& stock) {
    std::optional<SheetFormat> chosen = stock.sheetFormat();
    if (!chosen)
        return;
    chosen->CropMarks = document_.sheetFormat().CropMarks;
    document_.setSheetFormat(*chosen);
    setWindowTitle(QStringLiteral("Form Editor (%1 %2, %3 c, %4 r)")
                       .arg(stock.title(), stock.description)
                       .arg(chosen->ColumnCount)
                       .arg(chosen->RowCount) +
                   QString(31, u' '));
    recentStocks_.removeAll(stock.title());
    recentStocks_.prepend(stock.title());
    emit standardFormatChosen();
}

// The sheet format's signal refreshes the canvas; the design's objects, the crop-marks choice
// and the unsaved-changes flag stay as they are.
void FormEditor::applyPrivateFormat() {
    AppSettings settings;
    const QString path =
        prompts_.openFileName(QStringLiteral("Private Formats"),
                              settings.startFolder(AppSettings::Folder::Templates, state_.AppPath),
                              FormatTemplate::dialogFilter());
    SheetFormat format = document_.sheetFormat();
    if (path.isEmpty() || !FormatTemplate::readPrivateFile(path, format))
        return;
    settings.rememberFolder(AppSettings::Folder::Templates, path);
    document_.setSheetFormat(format);
    setWindowTitle(QStringLiteral("Form Editor (") + path + u')' + QString(31, u' '));
}

void FormEditor::canvasRefresh() {
    scrollToOrigin();
    scrollBarUpdate();
    gridRedraw();
}

void FormEditor::scrollToOrigin() {
    QRectF rect = canvas_->geometryTwips();
    rect.moveTopLeft(QPointF(0, 0));
    canvas_->setGeometryTwips(rect);
    hScroll_->setValue(0);
    vScroll_->setValue(0);
}

void FormEditor::scrollBarUpdate() {
    const SheetFormat& format = document_.sheetFormat();
    // The label shows magnified by the zoom; the scroll values stay label twips.
    const double zoom = canvas_->zoom();
    const auto update = [zoom](QScrollBar* bar, double labelSide, double canvasSide) {
        if (labelSide * zoom > canvasSide) {
            const auto maximum = static_cast<int>(
                std::clamp<qint64>(std::llround(labelSide), 0, std::numeric_limits<int>::max()));
            bar->show();
            bar->setMaximum(maximum);
            bar->setSingleStep(static_cast<int>(std::lround(maximum / 10.0)));
            QCoreApplication::processEvents();
        } else {
            bar->hide();
        }
    };
    update(vScroll_, format.LabelHeight, canvas_->geometryTwips().height());
    update(hScroll_, format.LabelWidth, canvas_->geometryTwips().width());
}

void FormEditor::gridRedraw() {
    const SheetFormat& format = document_.sheetFormat();
    canvas_->redrawGrid(format.LabelWidth, format.LabelHeight, state_.GridSize);
    QCoreApplication::processEvents();
}

void FormEditor::scrollHorizontally(int value) {
    QRectF rect = canvas_->geometryTwips();
    const double shift = value * canvas_->zoom();
    rect.setLeft(-shift);
    rect.setWidth(widthTwips_ - panelRoom + shift);
    canvas_->setGeometryTwips(rect);
    gridRedraw();
}

void FormEditor::scrollVertically(int value) {
    QRectF rect = canvas_->geometryTwips();
    const double shift = value * canvas_->zoom();
    rect.setTop(-shift);
    rect.setHeight(heightTwips_ - scrolledBottomRoom + shift);
    canvas_->setGeometryTwips(rect);
    gridRedraw();
}

void FormEditor::buildFileMenu() {
    auto* menu = new QMenu(QStringLiteral("&File"), this);
    menu->setObjectName("filemenu");
    editingCommands_->addAction(addCommand(menu, "filenew", "&New/Clear", QKeySequence("Ctrl+N")));
    editingCommands_->addAction(addCommand(menu, "fileopen", "&Open", QKeySequence("Ctrl+O")));
    addCommand(menu, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
    addCommand(menu, "savemenu", "Save &As", QKeySequence("Ctrl+A"));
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
    auto* menu = new QMenu(QStringLiteral("For&mats"), this);
    menu->setObjectName("mnuFormats");
    auto* standard = menu->addMenu(QStringLiteral("&Standard Formats"));
    standard->setObjectName("mnuStandardFormats");
    for (const StandardFormat& format : standardFormats()) {
        if (format.separatorBefore)
            standard->addSeparator();
        QAction* action = standard->addAction(format.menuCaption);
        action->setObjectName(format.objectName);
        editingCommands_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, &format] { chooseStandardFormat(format); });
    }
    QAction* labelStock = addCommand(menu, "mnuLabelStock", QStringLiteral("Label &Stock..."),
                                     QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    connect(labelStock, &QAction::triggered, this, &FormEditor::chooseLabelStock);
    QAction* privateFormats = addCommand(menu, "mnuPrivateFormats", "&Private Formats");
    connect(privateFormats, &QAction::triggered, this, &FormEditor::applyPrivateFormat);
    QAction* customize = addCommand(menu, "mnuCustomize", "&Customize");
    connect(customize, &QAction::triggered, this, [this] {
        setWindowTitle(QStringLiteral("Form Editor"));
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
    addAction(gridMenu_->refreshAction());
    gridMenu_->refreshAction()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(gridMenu_, &GridMenu::stepChosen, this, [this](std::optional<int> step) {
        if (step)
            state_.GridSize = static_cast<qint16>(*step);
        gridRedraw();
    });
    connect(gridMenu_, &GridMenu::refreshRequested, this, [this] {
        scrollBarUpdate();
        gridRedraw();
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
    auto* menu = new QMenu(QStringLiteral("&Help"), this);
    menu->setObjectName("helpmenu");
    connect(addCommand(menu, "helpsubmenu", "&Online Help"), &QAction::triggered, this,
            &FormEditor::onlineHelpRequested);
    connect(addCommand(menu, "mnuTechSupp", "&Technical Support"), &QAction::triggered, this,
            &FormEditor::techSupportRequested);
    connect(addCommand(menu, "mnuTechInfo", "Tech&Info"), &QAction::triggered, this,
            &FormEditor::showTechInfo);
    menus_ << menu;
}

void FormEditor::showTechInfo() {
    prompts_.message(QStringLiteral("Application: ") + state_.AppTitle + u' ' + state_.AppDate +
                         QStringLiteral("\r\n"),
                     QStringLiteral("Technical Info"), Prompts::Icon::Information);
}
