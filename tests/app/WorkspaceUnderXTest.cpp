// The designer's main window on a real X server of the size the calling script gave it: the Form
// Editor fits the workspace with its tool bar and panels whole and without a close box, and arrow
// keys typed through the server move the selected object once per press and never scroll the
// workspace. Run by workspace-under-x.sh, never headless.
#include "DesignerFixture.h"
#include "PanelControls.h"
#include "app/MenuShortcutPriority.h"
#include "editor/EditorSelection.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {

class WorkspaceUnderX : public DesignerFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "a real X server is needed";
        DesignerFixture::SetUp();
        qApp->installEventFilter(&shortcutPriority);
        start();
        window->showMaximized();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(200);
        frame = find<QMdiSubWindow>("BizcardFrame");
        workspace = window->mdiArea()->viewport();
    }

    void TearDown() override {
        DesignerFixture::TearDown();
        qApp->removeEventFilter(&shortcutPriority);
    }

    // A widget's rectangle in the workspace's pixels.
    QRect inWorkspace(const QWidget* widget) const {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size())
            .translated(-workspace->mapTo(window.get(), QPoint(0, 0)));
    }

    // What the X server shows in a rectangle of the workspace.
    QImage onScreen(const QRect& rect) const {
        const QPoint global = workspace->mapToGlobal(rect.topLeft());
        return window->screen()
            ->grabWindow(0, global.x(), global.y(), rect.width(), rect.height())
            .toImage();
    }

    // Types a key, or holds it, through the X server.
    static void xdotool(const QStringList& arguments) {
        ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
    }

    MenuShortcutPriority shortcutPriority;
    QMdiSubWindow* frame = nullptr;
    QWidget* workspace = nullptr;
};

} // namespace

TEST_F(WorkspaceUnderX, TheFormEditorFitsTheWindowWithItsToolBarAndPanelWhole) {
    const QRect room = workspace->rect();
    SCOPED_TRACE(
        QStringLiteral("workspace %1 x %2").arg(room.width()).arg(room.height()).toStdString());
    EXPECT_TRUE(room.contains(frame->geometry()));
    EXPECT_FALSE(window->mdiArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->mdiArea()->verticalScrollBar()->isVisible());

    auto* lastTool = find<QWidget>("Postnet_Button(0)");
    ASSERT_NE(lastTool, nullptr);
    EXPECT_TRUE(room.contains(inWorkspace(lastTool))) << "the last tool button is whole";
    // The server shows the button's picture there, not a flat area.
    const QImage button = onScreen(inWorkspace(lastTool));
    ASSERT_FALSE(button.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            colours.insert(button.pixel(x, y));
    EXPECT_GT(colours.size(), 2);

    find<QAction>("addobjectmenu")->trigger();
    QTest::qWait(100);
    const PanelControls controls(editor);
    const PanelControls* panels = &controls;
    for (QWidget* panel : std::initializer_list<QWidget*>{panels->Textpanel, panels->Commentbox}) {
        EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
        EXPECT_TRUE(room.contains(inWorkspace(panel))) << panel->objectName().toStdString();
        EXPECT_TRUE(inWorkspace(frame->widget()).contains(inWorkspace(panel)))
            << panel->objectName().toStdString();
    }
    // The panel's silver reaches its right edge on the screen.
    const QRect panel = inWorkspace(panels->Textpanel);
    const QImage edge = onScreen(QRect(panel.right() - 2, panel.top(), 1, panel.height()));
    int silver = 0;
    for (int y = 0; y < edge.height(); ++y)
        silver += edge.pixelColor(0, y) == QColor(0xC0, 0xC0, 0xC0);
    EXPECT_GT(silver, edge.height() / 2);

    // The frame's title bar has no close box, and nothing else closes it: the editor ends only
    // with the program.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowSystemMenuHint);
    QStyleOptionTitleBar title;
    title.initFrom(frame);
    title.titleBarFlags = frame->windowFlags();
    title.rect = QRect(0, 0, frame->width(), frame->contentsMargins().top());
    title.subControls = QStyle::SC_All;
    const QRect closeBox = frame->style()->subControlRect(QStyle::CC_TitleBar, &title,
                                                          QStyle::SC_TitleBarCloseButton, frame);
    EXPECT_FALSE(closeBox.isValid() && title.rect.intersects(closeBox));
    EXPECT_FALSE(frame->close());
    QTest::qWait(100);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(WorkspaceUnderX, ArrowKeysMoveTheObjectOncePerPressAndNeverScrollTheWorkspace) {
    find<QAction>("mnuSquare")->trigger(); // at (300, 100)
    const ElementRef square = *editor->selection()->selectedObject();
    editor->keyboardSink()->setFocus();
    QTest::qWait(100);
    const QPoint framePlace = frame->pos();
    const auto top = [&] { return design().box(square).top(); };

    xdotool({"key", "Down"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == 108; })) << top();
    xdotool({"key", "Right"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return design().box(square).left() == 312; }));
    EXPECT_EQ(frame->pos(), framePlace);
    EXPECT_EQ(window->mdiArea()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(window->mdiArea()->horizontalScrollBar()->value(), 0);

    // Held long enough for the server to repeat it many times: one step.
    xdotool({"keydown", "Down"});
    QTest::qWait(1500);
    xdotool({"keyup", "Down"});
    QTest::qWait(300);
    EXPECT_EQ(top(), 120);
    EXPECT_EQ(frame->pos(), framePlace);
    EXPECT_EQ(window->mdiArea()->verticalScrollBar()->value(), 0);
}
