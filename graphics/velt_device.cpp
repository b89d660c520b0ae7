// The device settings of a graph: window state, colours, fill style, clip
// and mark.
#include "graphics/clip_rect.h"
#include "graphics/velt_cls.h"

void VeltCls::VeltRefresh() { VeltDev->Refresh(); }
void VeltCls::VeltHide() { VeltDev->Hide(); }
void VeltCls::VeltShow() { VeltDev->Show(); }
void VeltCls::VeltClear() { VeltDev->Clear(); }
void VeltCls::VeltColor(RgbColor Color) { VeltDev->SetForeColor(Color); }
void VeltCls::VeltFillColor(RgbColor Color) { VeltDev->SetFillColor(Color); }
// Only the low three bits are kept, so styles run 0 to 7; for example, 9 becomes 1.
void VeltCls::VeltFillStyle(int iFillStyle) { VeltDev->SetFillStyle(iFillStyle & 7); }

void VeltCls::VeltClip(double xi, double yi, double xf, double yf)
{
    // The corners are given in user units and turned into pixels. ClipRectangle bounds them by the
    // surface size PixW by PixH.
    const ClipArea clip = ClipRectangle(xUsr2Pixel(xi), yUsr2Pixel(yi), xUsr2Pixel(xf), yUsr2Pixel(yf), PixW, PixH);
    if (clip.WholeSurface)
        VeltDev->Show();
    VeltDev->SetClip(clip.Rect);
    // The pixel rectangle last set is kept in ClipPixels.
    ClipPixels = clip.Rect;
}

// This only stores the mark size and type; nothing is drawn here.
void VeltCls::VeltMakeMark(double fdim, int jMark)
{
    VeltMarkDim = static_cast<float>(fdim);
    VeltMarkTyp = jMark;
}
