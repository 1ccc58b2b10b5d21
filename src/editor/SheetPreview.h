// A drawing of a label stock's sheet to scale: the paper and every label in its real outline
// (rectangle, rounded, round, ellipse or CD with its hole).
#pragma once

#include <QWidget>

struct LabelStock;

class SheetPreview : public QWidget {
    Q_OBJECT
public:
    explicit SheetPreview(QWidget* parent = nullptr);
    // Shows the stock's sheet; none shows an empty frame.
    void load(const LabelStock* stock);
    QSize sizeHint() const override { return {220, 280}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LabelStock* stock_ = nullptr;
};
