// Prompts where no dialog can show (the batch printer, runs after the user has answered,
// benchmarks): every question with buttons of its own, input box and file, font, colour and
// print dialog counts as cancelled;
// what becomes of a message is the subclass's.
#pragma once

#include "base/Prompts.h"

class DialoglessPrompts : public Prompts {
public:
    int choice(const QString&, const QString&, Icon, const QStringList&) override { return -1; }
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
};
