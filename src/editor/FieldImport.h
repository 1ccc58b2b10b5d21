// An Import button and the field list it opens: the first press opens the list and turns the
// button into "OK Im&port", the second hands on the chosen fields; a text panel's list opens
// without a choice and its blank entry cancels the placeholder, the Graphics Panel's keeps the
// choice from before.
#pragma once

#include <QList>
#include <QObject>

class QListWidget;
class QPushButton;

class FieldImport : public QObject {
    Q_OBJECT
public:
    FieldImport(QPushButton* button, QListWidget* list, bool keepsChoice, QObject* parent);

    void close();
    // The choice the list holds while it is hidden; it is no choice of the user's.
    void preset(bool blankChosen);

signals:
    // "OK Import" pressed; the fields in order, none for no choice or the blank entry only.
    void pressedOk(const QList<int>& fields);
    // The blank entry chosen in the open list: the list closes.
    void blankChosen();

private:
    void press();
    void choiceChanged();

    QPushButton* button_;
    QListWidget* list_;
    bool keepsChoice_;
};
