// The Arrange menu and its commands on the selected objects.
#include "editor/ArrangeCommands.h"

#include "document/ArrangeSteps.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

using ObjectArrangement::Alignment;
using ObjectArrangement::Restack;
using ObjectArrangement::Spread;

// Qt parents this object to the editor widget, so it is deleted along with the editor. The
// document, selection and editor are held by reference and must outlive it.
ArrangeCommands::ArrangeCommands(DesignDocument& document, EditorSelection& selection,
                                 QWidget& editor)
    : QObject(&editor), document_(document), selection_(selection), editor_(editor) {}

// Every action is made through `add`, connected to one command with its kind captured by value,
// and placed in `editing`. The menu is parented to the editor widget.
QMenu* ArrangeCommands::buildMenu(const AddCommand& add, QActionGroup& editing) {
    auto* menu = new QMenu(tr("&Arrange"), &editor_);
    menu->setObjectName(QStringLiteral("mnuArrange"));
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        Restack how;
    } stacking[] = {
        // The window system finds Ctrl+Shift+] in the brace that Shift with a bracket types.
        {"mnuBringToFront", "Bring to &Front", "Ctrl+Shift+]", Restack::ToFront},
        {"mnuSendToBack", "Send to &Back", "Ctrl+Shift+[", Restack::ToBack},
        {"mnuBringForward", "Bring F&orward", "Ctrl+]", Restack::Forward},
        {"mnuSendBackward", "Send Back&ward", "Ctrl+[", Restack::Backward},
    };
    // Holds the stacking and aligning commands, which need at least one selected object. The two
    // distribute commands stay out of it because they need three.
    QList<QAction*> oneOrMore;
    for (const auto& command : stacking) {
        QAction* action = add(menu, command.name, tr(command.caption),
                              QKeySequence(QLatin1String(command.shortcut)));
        // Copying the kind out of the table lets the lambda capture a plain value instead of the
        // loop variable.
        const Restack how = command.how;
        connect(action, &QAction::triggered, this, [this, how] { restack(how); });
        oneOrMore << action;
    }
    menu->addSeparator();
    const struct {
        const char* name;
        const char* caption;
        Alignment how;
    } aligning[] = {
        {"mnuAlignLeft", "Align &Left", Alignment::Left},
        {"mnuAlignCentre", "Align &Centre", Alignment::Centre},
        {"mnuAlignRight", "Align &Right", Alignment::Right},
        {"mnuAlignTop", "Align &Top", Alignment::Top},
        {"mnuAlignMiddle", "Align &Middle", Alignment::Middle},
        {"mnuAlignBottom", "Align Botto&m", Alignment::Bottom},
    };
    for (const auto& command : aligning) {
        QAction* action = add(menu, command.name, tr(command.caption), {});
        const Alignment how = command.how;
        connect(action, &QAction::triggered, this, [this, how] { align(how); });
        oneOrMore << action;
    }
    menu->addSeparator();
    QAction* across = add(menu, "mnuDistributeHorizontally", tr("Distribute &Horizontally"), {});
    QAction* down = add(menu, "mnuDistributeVertically", tr("Distribute &Vertically"), {});
    connect(across, &QAction::triggered, this, [this] { distribute(Spread::Horizontally); });
    connect(down, &QAction::triggered, this, [this] { distribute(Spread::Vertically); });
    // Every Arrange command: this list joins the editing group and is enabled again when the menu
    // hides.
    const QList<QAction*> all = oneOrMore + QList<QAction*>{across, down};
    for (QAction* action : all)
        editing.addAction(action);
    // The menu shows what the selection allows; its shortcuts always act (on nothing when
    // nothing is selected), so the commands are enabled again once it closes.
    connect(menu, &QMenu::aboutToShow, this, [this, oneOrMore, across, down] {
        // The selection is counted each time the menu opens. Example: with two objects selected,
        // stacking and aligning are enabled, but both distribute commands are disabled until a
        // third object is added.
        const size_t selected = selection_.selectedObjects().size();
        for (QAction* action : oneOrMore)
            action->setEnabled(selected >= 1);
        across->setEnabled(selected >= 3);
        down->setEnabled(selected >= 3);
    });
    // The list is captured by value, because the handler runs long after buildMenu has returned.
    connect(menu, &QMenu::aboutToHide, this, [all] {
        for (QAction* action : all)
            action->setEnabled(true);
    });
    return menu;
}

// The selection is passed to ArrangeSteps as it is. Unlike align and distribute, this command does
// not place the selection markers again.
void ArrangeCommands::restack(Restack how) {
    ArrangeSteps::restack(document_, selection_.selectedObjects(), how);
}

void ArrangeCommands::align(Alignment how) {
    // The aligned objects now have new boxes, so the markers are shown again to follow them.
    ArrangeSteps::align(document_, selection_.selectedObjects(), how);
    selection_.showMarkersAgain();
}

void ArrangeCommands::distribute(Spread how) {
    // Distributing moves the objects, so the markers are placed again at their new boxes.
    ArrangeSteps::distribute(document_, selection_.selectedObjects(), how);
    selection_.showMarkersAgain();
}
