#pragma once
// Twips per pixel of the screen, from Qt's logical dots per inch (15 at 96
// dots per inch).
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();
