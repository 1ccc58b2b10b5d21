// Prompts on standard error.
#include "cli/ConsolePrompts.h"

#include <cstdio>

void ConsolePrompts::tell(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

Prompts::Answer ConsolePrompts::message(const QString& text, const QString&, Icon,
                                        Buttons buttons) {
    tell(text);
    // YesNo and YesNoCancel questions are answered Yes; every other question is answered Ok.
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

std::optional<QString> ConsolePrompts::input(const QString& prompt, const QString&,
                                             const QString&) {
    tell(prompt);
    // The prompt is shown, but no value is returned, as if the dialog were cancelled.
    return std::nullopt;
}
