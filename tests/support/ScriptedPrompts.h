// Prompts for tests: records every prompt shown and answers from queues the test fills.
// A prompt with no queued answer is cancelled and counted in `unanswered`.
#pragma once

#include "base/Prompts.h"

#include <deque>
#include <functional>
#include <vector>

class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString kind; // "message", "choice", "input", "open", "save", "font", "colour", "print"
        QString text; // message or input prompt
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QString folder;
        QString filter;
        QString proposedName;
        QStringList choices; // the buttons of a question with buttons of its own
        QFont font{};        // the font a fonts dialog opened on
    };

    void answer(Answer a) { answers_.push_back(a); }
    // The index of the button pressed in the next question with buttons of its own.
    void answerChoice(int index) { choices_.push_back(index); }
    void answerInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void answerFile(const QString& path) { files_.push_back(path); }
    void answerFont(std::optional<QFont> font) {
        fonts_.push_back([font](const QFont&) { return font; });
    }
    // OK pressed on the font the dialog opened on, without a change.
    void answerFontAsShown() {
        fonts_.push_back([](const QFont& shownFont) { return std::optional<QFont>(shownFont); });
    }
    void answerColour(std::optional<QColor> colour) { colours_.push_back(colour); }
    // `choose` makes the user's choices in the dialog before it closes.
    void answerPrintSetup(bool accepted, std::function<void(QPrinter&)> choose = {}) {
        printSetups_.push_back({accepted, std::move(choose)});
    }

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    int choice(const QString& text, const QString& title, Icon icon,
               const QStringList& buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    QString openFileName(const QString& title, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& folder, const QString& filter,
                         const QString& proposedName) override;
    std::optional<QFont> font(const QFont& initial, const QString& title) override;
    std::optional<QColor> colour(const QColor& initial, const QString& title) override;
    bool printSetup(QPrinter& printer) override;

    // The texts of every message shown, in order.
    QStringList messages() const;

    std::vector<Shown> shown;
    int unanswered = 0;

private:
    template <typename T> T next(std::deque<T>& queue, T cancelled);

    std::deque<Answer> answers_;
    std::deque<int> choices_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<QString> files_;
    std::deque<std::function<std::optional<QFont>(const QFont&)>> fonts_;
    std::deque<std::optional<QColor>> colours_;
    struct PrintSetup {
        bool accepted = false;
        std::function<void(QPrinter&)> choose;
    };
    std::deque<PrintSetup> printSetups_;
};
