#pragma once
// The device's colour model: hue, saturation and brightness, each normally
// between 0 and 1. Hue runs once round the colour circle (0 red, 1/6 yellow,
// 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta); brightness 0 is black, 0.5
// the pure colour and 1 white; saturation 0 gives the grey of the same
// brightness. Values outside 0..1 are folded back by their whole part.
#include "platform/drawing_surface.h"

// A colour of the model as the 3D methods take it.
struct Hsb {
    float Hue = 0;
    float Saturation = 0;
    float Brightness = 0;
};

// One RGB channel as a function of the position on the hue circle: a ramp
// up over the first sixth, full to one half, a ramp down to two thirds, then
// nothing. The result is 0 to 255.
int HueRamp(double x);

RgbColor HsbToRgb(double hue, double saturation, double brightness);
inline RgbColor HsbToRgb(const Hsb& colour)
{
    return HsbToRgb(colour.Hue, colour.Saturation, colour.Brightness);
}
