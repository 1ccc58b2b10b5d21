// The Grid submenu.
#include "editor/GridMenu.h"

#include "base/NumberRules.h"
#include "base/Prompts.h"

#include <QAction>

namespace {

struct Item {
    const char* caption;
    int gridSize; // 0: separator or a question
};

// Entries are numbered 1 to 14 by position, separators included; that number names each action and
// is what choose and checkStep look up.
const Item items[] = {
    {"1/2 inch &L", 720},
    {"1/4 inch &M", 360},
    {"1/8 inch &S", 180},
    {"1/16 inch &VS", 90},
    {"-", 0},
    {"&1 cm ", 576},
    {"1/&2 cm", 288},
    {"1/&4 cm", 144},
    {"1/&8 cm", 72},
    {"-", 0},
    {"Customize (inches)", 0},
    {"Customize (cm)", 0},
    {"-", 0},
    {"&Disabled", 12},
};
// Positions of the two Customize entries in the table above; they must move with those entries.
constexpr int customInches = 11;
constexpr int customCentimetres = 12;

} // namespace

GridMenu::GridMenu(Prompts& prompts, QWidget* parent)
    : QMenu(QStringLiteral("&Grid"), parent), prompts_(prompts) {
    setObjectName("mnuGrid");
    int number = 0;
    for (const Item& entry : items) {
        ++number;
        QAction* action =
            entry.caption == QLatin1String("-") ? addSeparator() : addAction(entry.caption);
        action->setObjectName(QStringLiteral("mnusnapsize(%1)").arg(number));
        if (!action->isSeparator()) {
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, number] { choose(number); });
        }
        // Separators are stored too, so item(k) still lines up with the table.
        items_ << action;
    }
    refresh_ = addAction(QStringLiteral("&Refresh"));
    refresh_->setObjectName("mnuRefresh");
    refresh_->setShortcut(Qt::Key_F9);
    connect(refresh_, &QAction::triggered, this, &GridMenu::refreshRequested);
    items_ << refresh_;
}

// QList::value gives nullptr outside the list, for example for 0 or 16.
QAction* GridMenu::item(int number) const {
    return items_.value(number - 1);
}

void GridMenu::checkStep(int gridSize) {
    // Only entries 1 to 13 are looked at, so Disabled, the 14th, keeps its state; a step in no
    // entry, such as a custom 500, leaves all thirteen unchecked.
    for (int number = 1; number <= 13; ++number)
        items_[number - 1]->setChecked(items[number - 1].gridSize == gridSize);
}

void GridMenu::choose(int number) {
    for (int k = 1; k <= 13; ++k)
        items_[k - 1]->setChecked(k == number);
    // Checks the chosen item even when it is Disabled, the 14th, which the loop above does not
    // reach.
    items_[number - 1]->setChecked(true);
    if (number == customInches)
        emit stepChosen(customStep(QStringLiteral("Enter grid size in inches."), 1440));
    else if (number == customCentimetres)
        emit stepChosen(customStep(QStringLiteral("Enter grid size in centimeters."), 576));
    else
        emit stepChosen(items[number - 1].gridSize);
}

std::optional<int> GridMenu::customStep(const QString& prompt, double twipsPerUnit) {
    const std::optional<QString> answer = prompts_.input(prompt, QStringLiteral("Grid Size"));
    if (!answer)
        return std::nullopt;
    const std::optional<double> value = NumberRules::strictNumber(*answer);
    if (!value)
        return std::nullopt;
    // Example: 0.5 inch gives 720, while 30 inches give 43200 and are refused.
    const double product = *value * twipsPerUnit;
    if (product < -32768.5 || product > 32767.5)
        return std::nullopt;
    // Rounding can still leave the range: 32767.5 passes the first check but rounds half-even to
    // 32768, which the second check refuses.
    const qint64 step = NumberRules::roundHalfEven(product);
    if (step < -32768 || step > 32767)
        return std::nullopt;
    return static_cast<int>(step);
}
