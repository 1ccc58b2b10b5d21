// The Form Editor window: layout, start-up, activation, scrolling and its menus.
#include "editor/FormEditor.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/FileCommands.h"
#include "editor/GridMenu.h"
#include "editor/PropertyPanels.h"
#include "formats/FormatTemplate.h"
#include "formats/StandardFormats.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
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
                       QLocale::MeasurementSystem measurement, QWidget* parent)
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
    layOut();
    AppSetup::applyLocaleTest(state_, measurement);
    panels_ = new PropertyPanels(this);
    panels_->place(screenWidthTwips_, twipsPerPixelX_, twipsPerPixelY_);

    buildFileMenu();
    buildFormatsMenu();
    buildToolsMenu();
    buildHelpMenu();
    new FileCommands(*this, prompts_, state_, document_);
    gridMenu_->checkStep(state_.GridSize);

    // The canvas follows the document: a new sheet format redraws it from the origin, a design
    // replaced by another leaves nothing selected.
    connect(&document_, &DesignDocument::sheetFormatChanged, this, &FormEditor::canvasRefresh);
    connect(&document_, &DesignDocument::reset, this, &FormEditor::hideSelection);
    readDefaultFormat(measurement);
}

void FormEditor::takeTwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    twipsPerPixelX_ = 1440.0 / (dpiX > 0 ? dpiX : 96.0);
    twipsPerPixelY_ = 1440.0 / (dpiY > 0 ? dpiY : 96.0);
    canvas_->setTwipsPerPixel(twipsPerPixelX_, twipsPerPixelY_);
}

void FormEditor::layOut() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenPixels = screen ? screen->geometry().size() : QSize(1024, 768);
    screenWidthTwips_ = screenPixels.width() * twipsPerPixelX_;
    widthTwips_ = screenWidthTwips_;
    heightTwips_ = screenPixels.height() * twipsPerPixelY_ - 105;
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
    state_.AspectRatio = 0;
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

// The sheet format's signal refreshes the canvas; the design's objects, the crop-marks choice
// and the unsaved-changes flag stay as they are.
void FormEditor::applyPrivateFormat() {
    const QString path = prompts_.openFileName(QStringLiteral("Private Formats"), state_.AppPath,
                                               FormatTemplate::dialogFilter());
    SheetFormat format = document_.sheetFormat();
    if (path.isEmpty() || !FormatTemplate::readPrivateFile(path, format))
        return;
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
    const auto update = [](QScrollBar* bar, double labelSide, double canvasSide) {
        if (labelSide > canvasSide) {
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
    rect.setLeft(-value);
    rect.setWidth(widthTwips_ - panelRoom + value);
    canvas_->setGeometryTwips(rect);
    gridRedraw();
}

void FormEditor::scrollVertically(int value) {
    QRectF rect = canvas_->geometryTwips();
    rect.setTop(-value);
    rect.setHeight(heightTwips_ - scrolledBottomRoom + value);
    canvas_->setGeometryTwips(rect);
    gridRedraw();
}

QAction* FormEditor::addCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    return action;
}

void FormEditor::buildFileMenu() {
    auto* menu = new QMenu(QStringLiteral("&File"), this);
    menu->setObjectName("filemenu");
    // The file commands arrive with the design's form files.
    for (QAction* a : {addCommand(menu, "filenew", "&New/Clear", QKeySequence("Ctrl+N")),
                       addCommand(menu, "fileopen", "&Open", QKeySequence("Ctrl+O")),
                       addCommand(menu, "mnuSave", "&Save", QKeySequence("Ctrl+S")),
                       addCommand(menu, "savemenu", "Save &As", QKeySequence("Ctrl+A"))})
        a->setEnabled(false);
    menu->addSeparator();
    QAction* print = addCommand(menu, "mnuPrint", "&Print", QKeySequence("Ctrl+P"));
    connect(print, &QAction::triggered, this, &FormEditor::printRequested);
    menu->addSeparator();
    QAction* merge = addCommand(menu, "mnuMergeEditor", "&Merge File Editor");
    connect(merge, &QAction::triggered, this, &FormEditor::mergeEditorRequested);
    merge->setEnabled(false);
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
        connect(action, &QAction::triggered, this,
                [this, &format] { chooseStandardFormat(format); });
    }
    connect(addCommand(menu, "mnuPrivateFormats", "&Private Formats"), &QAction::triggered, this,
            &FormEditor::applyPrivateFormat);
    connect(addCommand(menu, "mnuCustomize", "&Customize"), &QAction::triggered, this, [this] {
        setWindowTitle(QStringLiteral("Form Editor"));
        emit customizeRequested();
    });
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
    // Locking acts on the selected object, so it is enabled only while one is selected.
    addCommand(menu, "mnuLocked", "&Locked")->setEnabled(false);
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
