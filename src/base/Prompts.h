// The one way the system asks the user anything: message boxes, input boxes and the file, font,
// colour and print dialogs. The program shows real dialogs; tests script the answers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

class Prompts {
public:
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~Prompts() = default;

    virtual Answer message(const QString& text, const QString& title, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;
    // A question answered by one of the named buttons ("&Recover", "&Discard", "&Later"): the
    // index of the button pressed, or -1 when the box was closed without one.
    virtual int choice(const QString& text, const QString& title, Icon icon,
                       const QStringList& buttons) = 0;
    // The typed text, or no value when the box was cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial = {}) = 0;
    // The chosen path, or an empty text when the dialog was cancelled. `filter` is a Qt name
    // filter such as "Forms (*.frm)".
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& folder, const QString& filter,
                                 const QString& proposedName) = 0;
    virtual std::optional<QFont> font(const QFont& initial, const QString& title) = 0;
    virtual std::optional<QColor> colour(const QColor& initial, const QString& title) = 0;
    // Lets the user set up the printer; false when cancelled.
    virtual bool printSetup(QPrinter& printer) = 0;
};
