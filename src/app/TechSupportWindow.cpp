// The Technical Support window.
#include "app/TechSupportWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Close goes through ChildWindow::closeFrame rather than a plain close. The window keeps a fixed
// 480 by 300 size, so the wrapped text cannot resize it.
TechSupportWindow::TechSupportWindow(QWidget* parent) : ChildWindow(parent) {
    setObjectName("Support");
    setWindowTitle(QStringLiteral("Technical Support"));
    auto* text = new QLabel(supportText(), this);
    text->setObjectName("Label1");
    text->setWordWrap(true);
    // The family named here is drawn through the substitutions main installs before any window
    // exists, so it renders in the metric-compatible face.
    QFont font("MS Sans Serif");
    // A fractional point size, set with setPointSizeF so the .75 is kept.
    font.setPointSizeF(9.75);
    font.setBold(true);
    text->setFont(font);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName("Command1");
    connect(close, &QPushButton::clicked, this, &ChildWindow::closeFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    setFixedSize(480, 300);
}

// Static, so the text can be read without building the window; each blank line between paragraphs
// comes from a "\n\n".
QString TechSupportWindow::supportText() {
    return QStringLiteral(
        "Pressfolio technical support\n\n"
        "For help with the designer, your label stock or a print run, first press F1: the help "
        "explains every window.\n\n"
        "If you still need help, write to support@pressfolio.example with your form file, the "
        "sheet format you print on and what you expected to see. We answer within one working "
        "day.\n\n"
        "Product news, new sheet formats and updates: www.pressfolio.example");
}
