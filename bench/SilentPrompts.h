// Prompts for benchmarks: no dialog ever shows; a message is kept and cancelled.
#pragma once

#include "base/DialoglessPrompts.h"

class SilentPrompts : public DialoglessPrompts {
public:
    Answer message(const QString& text, const QString&, Icon, Buttons) override {
        lastMessage = text;
        return Answer::Cancel;
    }

    QString lastMessage;
};
