// The Form Editor's Objects menu: undo and redo, the new objects, removal, selecting every
// object and the Arrange submenu.
#include "editor/FormEditor.h"

#include "document/DesignDocument.h"
#include "editor/ArrangeCommands.h"
#include "editor/EditorSelection.h"
#include "editor/ObjectCreation.h"
#include "editor/SelectedObjectCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QUndoStack>

// Builds the Objects menu top to bottom in display order: undo and redo, one item per creations
// entry, removal and Select All, then the Arrange submenu, and appends it to menus_. Every item
// except Select All also joins editingCommands_, which is handed to ArrangeCommands as well.
void FormEditor::buildObjectsMenu() {
    auto* menu = new QMenu(QStringLiteral("&Objects"), this);
    menu->setObjectName("objectmenu");
    QUndoStack& history = document_.undoStack();
    QAction* undo = addCommand(menu, "mnuUndo", "&Undo", QKeySequence::Undo);
    QAction* redo = addCommand(menu, "mnuRedo", "&Redo", QKeySequence("Ctrl+Y"));
    // Replaces the single Ctrl+Y given to addCommand with a list, so Ctrl+Shift+Z also redoes.
    redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    for (QAction* action : {undo, redo})
        editingCommands_->addAction(action);
    // Captions carry the command's text when there is one: with a stack whose next undo is named
    // Picture, the item reads "&Undo Picture"; with nothing to undo it reads "&Undo" and is
    // disabled.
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
    // Run once now, since the signals only fire on later changes; an empty stack leaves both items
    // disabled.
    updateHistory();
    connect(undo, &QAction::triggered, this, [this] { commands_->undo(); });
    connect(redo, &QAction::triggered, this, [this] { commands_->redo(); });
    menu->addSeparator();

    // One row per creation item, in menu order; an empty shortcut gives an empty QKeySequence, so
    // PostNet and Bar Code have none, and separatorAfter splits the items into groups after
    // Rotated Text, Graphics and Circle.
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
        // The kind is copied so the lambda holds a value, since the creations array lives only
        // until this function returns.
        const ObjectKind kind = creation.kind;
        connect(action, &QAction::triggered, this, [this, kind] { creation_->create(kind); });
        if (creation.separatorAfter)
            menu->addSeparator();
    }
    // Separates Bar Code, whose entry asks for no separator, from removal.
    menu->addSeparator();
    QAction* remove = addCommand(menu, "removeobject", "&Remove  Object");
    editingCommands_->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] { commands_->removeObject(); });
    QAction* selectAll = addCommand(menu, "mnuSelectAll", "Select &All Objects",
                                    QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    connect(selectAll, &QAction::triggered, this, [this] { commands_->selectAllObjects(); });
    // Removal is offered while an object's handles or end marks show.
    connect(menu, &QMenu::aboutToShow, this, [this, remove] {
        // Re-evaluated each time the menu opens, from the selection's state at that moment.
        remove->setEnabled(selection_->handlesShown() || selection_->endMarksShown());
    });
    menu->addSeparator();
    // Passes addCommand on as a callable, so the Arrange items are made the same way as these.
    const auto add = [this](QMenu* into, const char* name, const QString& caption,
                            const QKeySequence& shortcut) {
        return addCommand(into, name, caption, shortcut);
    };
    auto* arrange = new ArrangeCommands(document_, *selection_, *this);
    menu->addMenu(arrange->buildMenu(add, *editingCommands_));
    menus_ << menu;
}
