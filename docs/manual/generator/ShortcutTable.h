// The menu commands of the designer's windows with their shortcuts, read from the actions
// themselves, and the manual's table of them: the table cannot drift from the program.
#pragma once

#include <QList>
#include <QString>

class QWidget;

struct MenuCommand {
    // The object name of the window that owns the command ("Bizcard", "Printing" ...).
    QString window;
    // The window's caption, as the table groups the commands.
    QString windowCaption;
    // The menu path without mnemonics, "File > Save As".
    QString path;
    QString objectName;
    // Every shortcut of the command in the portable form ("Ctrl+S"); empty for none.
    QString keys;
};

namespace ShortcutTable {

// The commands of every menu of `window` (a child window of the designer), in menu order.
QList<MenuCommand> commandsOf(const QWidget& window);
// A caption as a reader sees it: mnemonics and doubled blanks gone.
QString plainCaption(const QString& caption);
// The table rows of the commands that have a shortcut, as HTML; each row carries the window and
// the command's object name.
QString html(const QList<MenuCommand>& commands);

} // namespace ShortcutTable
