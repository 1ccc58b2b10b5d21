// Prompts for benchmarks: no dialog ever shows; a message is kept and cancelled.
#pragma once

#include "base/Prompts.h"

class SilentPrompts : public Prompts {
public:
    Answer message(const QString& text, const QString&, Icon, Buttons) override {
        lastMessage = text;
        return Answer::Cancel;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    std::optional<QFont> font(const QFont&, const QString&) override { return std::nullopt; }
    std::optional<QColor> colour(const QColor&, const QString&) override { return std::nullopt; }
    bool printSetup(QPrinter&) override { return false; }

    QString lastMessage;
};
