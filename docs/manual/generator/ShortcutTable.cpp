// Walking the menus of a child window.
#include "ShortcutTable.h"

#include "editor/ChildWindow.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

namespace {

// Walks depth first and in menu order; the path grows with " > ", from "File" to "File > Save As".
// Submenu entries themselves give no row, only their leaves do, and every leaf is added whether or
// not it has a shortcut.
void walk(const QMenu& menu, const QString& path, const ChildWindow& window,
          QList<MenuCommand>& commands) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString here = (path.isEmpty() ? QString() : path + QStringLiteral(" > ")) +
                             ShortcutTable::plainCaption(action->text());
        if (QMenu* sub = action->menu()) {
            walk(*sub, here, window, commands);
            continue;
        }
        QStringList keys;
        // PortableText writes keys the same way on every platform and locale; more than one
        // shortcut is joined as "Ctrl+S, Ctrl+Shift+S".
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        commands.append({window.objectName(), window.windowTitle(), here, action->objectName(),
                         keys.join(QStringLiteral(", "))});
    }
}

} // namespace

namespace ShortcutTable {

// A doubled ampersand stands for a literal one, so it is parked as \x01 while the single mnemonic
// ampersands are removed: "Black && &White" becomes "Black & White". simplified() then trims the
// ends and turns runs of blanks into one.
QString plainCaption(const QString& caption) {
    QString plain = caption;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.simplified();
}

// A widget that is no ChildWindow gives an empty list.
QList<MenuCommand> commandsOf(const QWidget& window) {
    QList<MenuCommand> commands;
    const auto* child = qobject_cast<const ChildWindow*>(&window);
    if (!child)
        return commands;
    for (const QMenu* menu : child->menus())
        walk(*menu, plainCaption(menu->title()), *child, commands);
    return commands;
}

// A heading row is written each time the window changes from the command before, so the commands
// must come grouped by window. Commands without keys are skipped before this check, so a window
// with no shortcuts gets no heading.
QString html(const QList<MenuCommand>& commands) {
    QString rows;
    QString window;
    for (const MenuCommand& command : commands) {
        if (command.keys.isEmpty())
            continue;
        if (command.window != window) {
            window = command.window;
            rows += QStringLiteral("<tr><th colspan=\"2\" id=\"keys-%1\">%2</th></tr>\n")
                        .arg(window, command.windowCaption.toHtmlEscaped());
        }
        rows += QStringLiteral("<tr data-action=\"%1/%2\"><td>%3</td><td class=\"keys\">%4</td>"
                               "</tr>\n")
                    .arg(command.window, command.objectName, command.path.toHtmlEscaped(),
                         command.keys.toHtmlEscaped());
    }
    return QStringLiteral("<table class=\"shortcuts\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"4\">\n<tr><th>Command</th><th>Keys</th></tr>\n") +
           rows + QStringLiteral("</table>\n");
}

} // namespace ShortcutTable
