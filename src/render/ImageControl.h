// The image control of an image object: loads a raster or SVG picture from a file, turns raster
// pictures by right angles and draws the picture stretched into a rectangle on any painter.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

class QIODevice;
class QPainter;
class QSvgRenderer;

class ImageControl {
public:
    // Kinds reported by imageFlags().
    static constexpr int noImage = 0;
    static constexpr int rasterImage = 1;
    static constexpr int vectorImage = 2;

    // Setting the picture loads the file; an empty path means no picture. A file that cannot be
    // read leaves the control empty with errCode() non-zero, the reason in errorText() and
    // picture() holding the path. A raster picture larger than printing needs (or than memory
    // allows) is loaded scaled down; its size in pixels stays the file's.
    void setPicture(const QString& path);
    const QString& picture() const { return path_; }

    bool hasImage() const { return imageFlags() != noImage; }
    int imageFlags() const;
    // Size of the loaded picture in pixels (an SVG picture's default size).
    int imageWidth() const;
    int imageHeight() const;
    // Dots per inch that the file states, 0 when it states none (and for SVG pictures).
    int resolution() const { return resolution_; }
    int errCode() const { return errCode_; }
    // Why the last load failed, as a phrase ("it is not a regular file"); empty after a success.
    const QString& errorText() const { return errorText_; }

    // The longest side, in pixels, of a raster picture as loaded: a sheet edge is at most 16
    // inches, and at 300 dots per inch no printed picture needs more.
    static constexpr int longestLoadedSide = 16 * 300;

    // The words that tell the user a picture file was not loaded, and why.
    static QString failureMessage(const QString& path, const QString& reason);

    // Turns a raster picture clockwise by a multiple of 90 degrees; width and height change
    // places for 90 and 270. Right angles leave no corner, so no fill colour is needed. Vector
    // pictures are not turned.
    void rotate(int angle);

    // Draws the picture stretched into the rectangle (in the painter's units).
    void draw(QPainter& painter, const QRectF& target) const;
    // The same, the picture turned clockwise by `quarterTurns` right angles first.
    void drawTurned(QPainter& painter, const QRectF& target, int quarterTurns) const;

private:
    void load();
    void fail(const QString& reason);
    void loadSvg(QIODevice& file);
    void loadRaster(QIODevice& file);

    QString path_;
    QImage image_;
    QSize imageSize_; // the file's size in pixels, turned with the picture
    std::shared_ptr<QSvgRenderer> svg_;
    int resolution_ = 0;
    int errCode_ = 0;
    QString errorText_;
};
