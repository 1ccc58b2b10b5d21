// An Import button with its field list.
#include "editor/FieldImport.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The same letter as the panels' "Im&port ", in each of the button's states.
const QString okCaption = QStringLiteral("OK Im&port");
const QString closedCaption = QStringLiteral("Im&port");

} // namespace

FieldImport::FieldImport(QPushButton* button, QListWidget* list, bool keepsChoice, QObject* parent)
    : QObject(parent), button_(button), list_(list), keepsChoice_(keepsChoice) {
    connect(button, &QPushButton::clicked, this, &FieldImport::press);
    if (!keepsChoice)
        connect(list, &QListWidget::itemSelectionChanged, this, &FieldImport::choiceChanged);
}

void FieldImport::close() {
    button_->setText(closedCaption);
    list_->hide();
}

void FieldImport::preset(bool blankChosen) {
    if (blankChosen)
        list_->setCurrentRow(0);
    else
        list_->clearSelection();
}

void FieldImport::press() {
    if (button_->text() != okCaption) {
        if (!keepsChoice_)
            list_->clearSelection();
        list_->show();
        button_->setText(okCaption);
        return;
    }
    QList<int> fields;
    for (int row = 1; row < list_->count(); ++row)
        if (list_->item(row)->isSelected())
            fields << row;
    emit pressedOk(fields);
}

void FieldImport::choiceChanged() {
    // Only a choice in the open list counts: the editor presets the list while it is hidden.
    if (list_->isHidden() || !list_->item(0)->isSelected())
        return;
    list_->clearSelection();
    close();
    emit blankChosen();
}
