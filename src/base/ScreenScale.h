// How many twips one pixel of the screen holds, across and down: worked out once from the
// screen and handed to every window that turns twips into pixels. Printed pages never read a
// screen; a print run is given the scale with the rest of its state.
#pragma once

class QScreen;

struct ScreenScale {
    // A screen of 96 dots per inch, and the scale wherever no screen says otherwise.
    static constexpr double standardTwipsPerPixel = 15;

    double x = standardTwipsPerPixel;
    double y = standardTwipsPerPixel;

    // The scale of `screen` from its logical dots per inch; the standard one without a screen
    // or where it reports no resolution.
    static ScreenScale of(const QScreen* screen);

    bool operator==(const ScreenScale&) const = default;
};
