// Prompts of the batch printer: messages go to standard error in the system's own words and
// are answered OK, so a fit warning is reported and the run goes on; dialogs are cancelled.
#pragma once

#include "base/DialoglessPrompts.h"

class ConsolePrompts : public DialoglessPrompts {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;

    // Writes one line to standard error.
    static void tell(const QString& text);
};
