// The "Dimensions" preview of the Format Control window: a fixed drawing of a sheet of labels
// with a red bar that marks the dimension of the field being edited.
#pragma once

#include "base/ScreenScale.h"

#include <QGroupBox>
#include <QRect>

class FormatPreview : public QGroupBox {
    Q_OBJECT
public:
    explicit FormatPreview(const ScreenScale& screen, QWidget* parent = nullptr);

    // Shows the marker bar over the rectangle, in twips inside the frame.
    void showMarker(const QRect& twips);
    void hideMarker();
    bool markerShown() const;
    // Where the marker bar was last placed, in twips.
    QRect markerTwips() const { return markerTwips_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect toPixels(const QRect& twips) const;

    double twipsPerPixel_;
    QWidget* Shape3;
    QRect markerTwips_;
};
