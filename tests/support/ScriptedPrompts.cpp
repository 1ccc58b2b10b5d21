// Scripted prompts for tests.
#include "ScriptedPrompts.h"

// Hands out queued answers first-in first-out. On an empty queue it counts one more unanswered
// prompt and returns the caller's cancelled value instead.
template <typename T> T ScriptedPrompts::next(std::deque<T>& queue, T cancelled) {
    if (queue.empty()) {
        ++unanswered;
        return cancelled;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

Prompts::Answer ScriptedPrompts::message(const QString& text, const QString& title, Icon icon,
                                         Buttons buttons) {
    shown.push_back({"message", text, title, icon, buttons, {}, {}, {}, {}, {}});
    // For an Ok-only notice the fallback is Ok; for any other buttons it is Cancel.
    const Answer fallback = buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    // With no answers queued, an Ok-only notice returns Ok and leaves unanswered alone. When
    // answers are queued, the notice takes the front one like any other message.
    if (buttons == Buttons::Ok && answers_.empty())
        return Answer::Ok; // a plain notice needs no scripted answer
    return next(answers_, fallback);
}

int ScriptedPrompts::choice(const QString& text, const QString& title, Icon icon,
                            const QStringList& buttons) {
    // Records Buttons::Ok only to fill the field; the labels go into choices. With no index queued
    // it returns -1.
    shown.push_back({"choice", text, title, icon, Buttons::Ok, {}, {}, {}, buttons, {}});
    return next(choices_, -1);
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString&) {
    shown.push_back({"input", prompt, title, Icon::None, Buttons::OkCancel, {}, {}, {}, {}, {}});
    return next<std::optional<QString>>(inputs_, std::nullopt);
}

QString ScriptedPrompts::openFileName(const QString& title, const QString& folder,
                                      const QString& filter) {
    // Open and save dialogs draw from the same files_ queue. Queued paths are therefore consumed
    // in the order the dialogs appear, whichever kind they are. An empty queue gives an empty
    // path.
    shown.push_back({"open", {}, title, Icon::None, Buttons::OkCancel, folder, filter, {}, {}, {}});
    return next<QString>(files_, {});
}

QString ScriptedPrompts::saveFileName(const QString& title, const QString& folder,
                                      const QString& filter, const QString& proposedName) {
    shown.push_back(
        {"save", {}, title, Icon::None, Buttons::OkCancel, folder, filter, proposedName, {}, {}});
    return next<QString>(files_, {});
}

std::optional<QFont> ScriptedPrompts::font(const QFont& initial, const QString& title) {
    shown.push_back({"font", {}, title, Icon::None, Buttons::OkCancel, {}, {}, {}, {}, initial});
    using FontAnswer = std::function<std::optional<QFont>(const QFont&)>;
    // A queued entry is a function run on the initial font, so answerFontAsShown can return it. An
    // empty queue yields an empty function and therefore nullopt.
    const FontAnswer answer = next<FontAnswer>(fonts_, {});
    return answer ? answer(initial) : std::nullopt;
}

std::optional<QColor> ScriptedPrompts::colour(const QColor&, const QString& title) {
    shown.push_back({"colour", {}, title, Icon::None, Buttons::OkCancel, {}, {}, {}, {}, {}});
    return next<std::optional<QColor>>(colours_, std::nullopt);
}

bool ScriptedPrompts::printSetup(QPrinter& printer) {
    shown.push_back({"print", {}, {}, Icon::None, Buttons::OkCancel, {}, {}, {}, {}, {}});
    // With nothing queued, the default setup is not accepted and changes nothing on the printer.
    const PrintSetup setup = next(printSetups_, PrintSetup{});
    // choose runs before the result is returned, so the printer carries the scripted choices even
    // when the setup is declined.
    if (setup.choose)
        setup.choose(printer);
    return setup.accepted;
}

// Only prompts of kind "message" count here; choices, inputs and the rest are left out even when
// they carry text.
QStringList ScriptedPrompts::messages() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == u"message")
            texts << s.text;
    return texts;
}
