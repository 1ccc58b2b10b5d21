// Prompts of the batch printer: messages go to standard error in the system's own words and
// are answered OK, so a fit warning is reported and the run goes on; dialogs are cancelled.
#pragma once

#include "base/Prompts.h"

class ConsolePrompts : public Prompts {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    std::optional<QFont> font(const QFont&, const QString&) override { return std::nullopt; }
    std::optional<QColor> colour(const QColor&, const QString&) override { return std::nullopt; }
    bool printSetup(QPrinter&) override { return false; }

    // Writes one line to standard error.
    static void tell(const QString& text);
};
