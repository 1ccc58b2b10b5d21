// The Graphics Panel "Graphics Panel" of image objects: the picture's file name, which a click
// on it or on its caption changes, the Import button with its field list, Snap-to-Grid,
// Reproportion and Rotate.
#pragma once

#include <QFrame>
#include <QList>

class FieldImport;
class QLabel;

class GraphicsPanel : public QFrame {
    Q_OBJECT
public:
    explicit GraphicsPanel(QWidget* parent);

    void showFileName(const QString& name);
    QString fileName() const;
    void closeFieldList();

signals:
    // A click on the file name (`onName`) or on its caption.
    void fileNamePressed(bool onName);
    // "OK Import" pressed: the chosen field, none for no choice.
    void fieldsImported(const QList<int>& fields);
    void snapPressed();
    void reproportionPressed();
    void rotatePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* caption_;
    QLabel* fileName_;
    FieldImport* import_;
};
