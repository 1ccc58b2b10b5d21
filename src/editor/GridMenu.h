// The Grid submenu of the Tools menu: the grid steps with their check mark, the two Customize
// questions, "&Disabled" and Refresh.
#pragma once

#include <QMenu>
#include <optional>

class Prompts;
class QAction;

class GridMenu : public QMenu {
    Q_OBJECT
public:
    GridMenu(Prompts& prompts, QWidget* parent);

    // Puts the check mark on the item of a step, as at start-up.
    void checkStep(int gridSize);
    QAction* item(int number) const; // 1 to 15, `mnusnapsize(k)`; 15 is Refresh
    QAction* refreshAction() const { return refresh_; }

signals:
    // A step item was chosen; no value when a Customize answer left the step as it was.
    void stepChosen(std::optional<int> gridSize);
    void refreshRequested();

private:
    void choose(int number);
    std::optional<int> customStep(const QString& prompt, double twipsPerUnit);

    Prompts& prompts_;
    QList<QAction*> items_;
    QAction* refresh_ = nullptr;
};
