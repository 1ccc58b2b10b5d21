// The main window.
#include "app/MainWindow.h"

#include "app/HelpWindow.h"
#include "app/TechSupportWindow.h"
#include "base/AppState.h"
#include "base/Prompts.h"
#include "editor/ChildWindow.h"
#include "editor/EditorCaption.h"
#include "editor/FileCommands.h"
#include "editor/FormEditor.h"
#include "formatcontrol/FormatControlWindow.h"
#include "mergeeditor/MergeEditorWindow.h"
#include "printcontrol/PrintControlWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace {

// The frame of a child window with a fixed dialog border.
constexpr Qt::WindowFlags dialogFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MainWindow::MainWindow(Prompts& prompts, const AppState& state,
                       QLocale::MeasurementSystem measurement, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), state_(state),
      screen_(ScreenScale::of(QGuiApplication::primaryScreen())) {
    setObjectName("MDIForm1");
    setWindowTitle(state_.AppTitle);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    helpWindow_ = new HelpWindow(prompts_, this);

    // The Form Editor ends with the program: no close, minimise or maximise buttons. Its frame
    // comes first, so that the editor can be made to fit the workspace within it.
    editorFrame_ = new QMdiSubWindow;
    editorFrame_->setObjectName(QStringLiteral("BizcardFrame"));
    // Its size is fixed by the editor itself: the fixed-size dialog hint would bring a system
    // menu, and with it a close box, to the title bar.
    mdiArea_->addSubWindow(editorFrame_, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    formEditor_ = new FormEditor(prompts_, state_, document_, measurement,
                                 editorRoom(workspaceEstimate()), screen_);
    editorFrame_->setWidget(formEditor_);
    connect(formEditor_, &FormEditor::exitRequested, this, &MainWindow::exitProgram);
    // Its frame is made above, so showChild() does not connect its help.
    connect(formEditor_, &ChildWindow::onlineHelpRequested, this, &MainWindow::showHelp);
    connect(formEditor_, &FormEditor::techSupportRequested, this, &MainWindow::showTechSupport);
    connect(formEditor_, &FormEditor::printRequested, this, &MainWindow::showPrintControl);
    connect(formEditor_, &FormEditor::mergeEditorRequested, this, &MainWindow::showMergeEditor);
    connect(formEditor_, &FormEditor::customizeRequested, this, &MainWindow::showFormatControl);
    connect(formEditor_, &FormEditor::standardFormatChosen, this,
            [this] { closeChild(QStringLiteral("Formats")); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::childActivated);
    showChild(formEditor_);
    editorFrame_->move(0, 0);
    // Whatever the frame's title bar offers, closing it would hide the editor for good.
    editorFrame_->installEventFilter(this);
    // Whatever the window system makes of the main window, the editor fits what it leaves.
    mdiArea_->viewport()->installEventFilter(this);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &MainWindow::showHelp);
}

QSize MainWindow::workspaceEstimate() const {
    // The main window less its menu bar, one line of menu titles high, before it is shown.
    QMenuBar titles;
    titles.addMenu(QStringLiteral("&File"));
    const int frame = 2 * mdiArea_->frameWidth();
    return geometry().size() - QSize(frame, titles.sizeHint().height() + frame);
}

QSize MainWindow::editorRoom(const QSize& workspace) const {
    const QMargins frame = editorFrame_->contentsMargins();
    return workspace.shrunkBy(frame).expandedTo(QSize(1, 1));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editorFrame_ && event->type() == QEvent::Close && !closing_) {
        event->ignore();
        return true;
    }
    // After the event: fitting redraws the canvas and lets other events run, which must not
    // happen while Qt is still showing or laying out the windows (a child deleted then would be
    // shown after its end).
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this,
            [this] {
                formEditor_->fitInto(editorRoom(mdiArea_->viewport()->size()));
                // The frame, shown by now, follows its editor's new size.
                editorFrame_->adjustSize();
            },
            Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

QMdiSubWindow* MainWindow::showChild(ChildWindow* child, Qt::WindowFlags flags) {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (window->widget() == child) {
            window->show();
            mdiArea_->setActiveSubWindow(window);
            return window;
        }
    }
    connect(child, &ChildWindow::onlineHelpRequested, this, &MainWindow::showHelp);
    QMdiSubWindow* window = mdiArea_->addSubWindow(child, flags);
    window->setObjectName(child->objectName() + QStringLiteral("Frame"));
    window->setAttribute(Qt::WA_DeleteOnClose, child != formEditor_);
    window->show();
    mdiArea_->setActiveSubWindow(window);
    return window;
}

ChildWindow* MainWindow::activeChild() const {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    return window ? qobject_cast<ChildWindow*>(window->widget()) : nullptr;
}

void MainWindow::childActivated(QMdiSubWindow* window) {
    auto* child = window ? qobject_cast<ChildWindow*>(window->widget()) : nullptr;
    if (!child)
        return;
    showMenusOf(child);
    child->activate();
}

MainWindow::~MainWindow() {
    // The children are destroyed after this object is no longer a MainWindow; their activation
    // must not reach childActivated on the way out. They go before the state and the document
    // that they were handed. Nor may the events of a workspace half taken down reach
    // eventFilter, which asks the workspace for its viewport.
    disconnect(mdiArea_, nullptr, this, nullptr);
    mdiArea_->viewport()->removeEventFilter(this);
    editorFrame_->removeEventFilter(this);
    delete mdiArea_;
}

void MainWindow::showMenusOf(const ChildWindow* child) {
    const QList<QMenu*> menus = child->menus();
    if (menus.isEmpty())
        return; // a window without menus leaves the menu bar as it was
    menuBar()->clear();
    for (QMenu* menu : menus)
        menuBar()->addMenu(menu);
}

void MainWindow::openArguments(const QStringList& arguments) {
    if (arguments.size() > 1)
        formEditor_->fileCommands()->openFile(arguments.at(1));
}

void MainWindow::openArgumentBytes(const QList<QByteArray>& arguments) {
    if (arguments.size() < 2)
        return;
    const QString path = QFile::decodeName(arguments.at(1));
    // Qt names files by text; bytes that are no text in the file-name encoding (UTF-8) come
    // back as other bytes, which would name another file or none.
    if (QFile::encodeName(path) != arguments.at(1)) {
        prompts_.message(QStringLiteral("The file name %1 is not written in the system's file-name "
                                        "encoding (UTF-8), so the file cannot be opened. Rename "
                                        "it and open it again.")
                             .arg(QDir::toNativeSeparators(path)),
                         state_.AppTitle, Prompts::Icon::Exclamation);
        return;
    }
    openArguments({QFile::decodeName(arguments.at(0)), path});
}

void MainWindow::showHelp() {
    const ChildWindow* child = activeChild();
    const QString topic = child ? child->helpTopic() : formEditor_->helpTopic();
    const QString file = state_.HelpFilePath;
    if (!helpWindow_->showTopic(file, topic))
        prompts_.message(QStringLiteral("The help file ") + file +
                             QStringLiteral(" cannot be opened."),
                         state_.AppTitle, Prompts::Icon::Exclamation);
}

void MainWindow::showTechSupport() {
    auto* support = findChild<TechSupportWindow*>();
    if (!support)
        support = new TechSupportWindow;
    QMdiSubWindow* frame = showChild(support, dialogFrame);
    frame->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QPoint centred((area.width() - frame->width()) / 2,
                             (area.height() - frame->height()) / 2);
        frame->move(mdiArea_->viewport()->mapFromGlobal(centred));
    }
}

void MainWindow::showPrintControl() {
    auto* printing = findChild<PrintControlWindow*>();
    const bool opening = !printing;
    if (opening) {
        printing = new PrintControlWindow(prompts_, state_, document_, screen_);
        connect(printing, &PrintControlWindow::runningChanged, formEditor_,
                [this](bool running) { formEditor_->setEditingEnabled(!running); });
    }
    QMdiSubWindow* frame = showChild(printing, dialogFrame);
    if (!opening)
        return;
    placeInchBelowTopCentred(frame);
    printing->activate();
}

void MainWindow::showFormatControl() {
    auto* formats = findChild<FormatControlWindow*>();
    const bool opening = !formats;
    if (opening) {
        formats = new FormatControlWindow(prompts_, state_, document_, screen_);
        connect(formats, &FormatControlWindow::formatApplied, this,
                [this] { showChild(formEditor_); });
        EditorCaption* caption = formEditor_->caption();
        connect(formats, &FormatControlWindow::templateCleared, caption,
                &EditorCaption::showTemplateCleared);
        connect(formats, &FormatControlWindow::templateOpened, caption,
                &EditorCaption::showTemplateOpened);
        connect(formats, &FormatControlWindow::templateSaved, caption,
                &EditorCaption::showTemplateSaved);
    }
    QMdiSubWindow* frame = showChild(formats, dialogFrame);
    if (opening)
        placeInchBelowTopCentred(frame);
}

void MainWindow::placeInchBelowTopCentred(QMdiSubWindow* frame) {
    frame->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : frame->width();
    const int inch = qRound(1440 / screen_.y);
    frame->move(mdiArea_->viewport()->mapFromGlobal(QPoint((width - frame->width()) / 2, inch)));
}

void MainWindow::showMergeEditor() {
    auto* merge = findChild<MergeEditorWindow*>();
    const bool opening = !merge;
    if (opening)
        merge = new MergeEditorWindow(prompts_, state_, screen_);
    // Its grid grows with the window: the user may resize and maximise it.
    QMdiSubWindow* frame =
        showChild(merge, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowMaximizeButtonHint);
    if (opening)
        frame->move(0, 0);
}

void MainWindow::closeChild(const QString& name) {
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (window->widget() && window->widget()->objectName() == name)
            window->close();
}

void MainWindow::exitProgram() {
    if (!formEditor_->fileCommands()->askToDiscard(QStringLiteral("Exit")))
        return;
    document_.markUnchanged();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!formEditor_->fileCommands()->askToDiscard(QStringLiteral("Exit"))) {
        event->ignore();
        return;
    }
    // A child that keeps unsaved work of its own may refuse, and the program then stays; a print
    // run under way does not hold the program: it is stopped at its next label.
    for (QMdiSubWindow* frame : mdiArea_->subWindowList()) {
        if (frame->widget() == formEditor_ || frame->close() ||
            qobject_cast<PrintControlWindow*>(frame->widget()))
            continue;
        event->ignore();
        return;
    }
    helpWindow_->close();
    closing_ = true;
    mdiArea_->closeAllSubWindows();
    event->accept();
}
