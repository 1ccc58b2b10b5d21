// Shows the system's prompts as real Qt dialogs, parented to the main window.
#pragma once

#include "base/Prompts.h"

class QWidget;

// Every dialog opens modal over parent_, which may be null until setParent is called.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    // Only dialogs opened after this call use the new parent. main builds the prompts before the
    // main window that takes them, then points them at that window.
    void setParent(QWidget* parent) { parent_ = parent; }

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

private:
    // Not owned: the widget must outlive every prompt shown over it.
    QWidget* parent_;
};
