// The Technical Support window: where to get help and product news, and a Close button.
#pragma once

#include "editor/ChildWindow.h"

class TechSupportWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit TechSupportWindow(QWidget* parent = nullptr);

    static QString supportText();
};
