// The box around a 3D picture: filled back planes, grid lines, ticks, tick
// labels and axis titles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"
#include "graphics/view_projection.h"

namespace {

// Tick labels use this fixed size. Titles are printed through VeltWPrint at kTitlePoints.
constexpr double kLabelPoints = 12;
constexpr double kTitlePoints = 14;

struct Offset {
    double X = 0;
    double Y = 0;
};

struct Stroke {
    Offset From;
    Offset To;
};

// One axis of the frame: where its ticks stand, the strokes drawn from
// each tick point in order (grid lines and the tick mark), where its labels
// are anchored and which point of a label's box sits on the anchor (as
// fractions of the label's width and height from its top-left corner).
struct FrameAxis {
    // T holds tick values in user units and V is the side's length, so T[k] / V is the tick's
    // fraction along Step. In S, S[0] is the title. With point labels, S[1..nT] give one label per
    // tick; otherwise, S[1..nT-1] give one label per interval.
    const std::vector<float>* T;
    int nT;
    double V;
    std::vector<std::string>* S;
    int nS;
    Offset Step;  // the page extent of the whole axis
    std::array<Stroke, 3> Strokes;
    Offset Anchor;
    Offset Align;
    UserPoint TitleAt;
    double TitleRotation;
};

// Only spaces are stripped, so "  ab " gives "ab", and a blank or empty string gives empty, which
// later skips that label or title.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Point labels, one per tick, or interval labels between the ticks.
bool PointLabels(const FrameAxis& a) { return a.nS == a.nT; }

// Every axis passes this check before anything is drawn. nT must be non-negative, must not exceed
// T's size, and every tick value counted must be finite.
Plot3DStatus CheckAxis(const FrameAxis& a)
{
    if (a.nT < 0 || a.T->size() < static_cast<std::size_t>(a.nT))
        return Plot3DStatus::TicksMissing;
    for (int k = 0; k < a.nT; ++k) {
        if (!std::isfinite((*a.T)[static_cast<std::size_t>(k)]))
            return Plot3DStatus::TickNotFinite;
    }
    // With fewer labels than intervals, S is padded later and its size is not checked. Otherwise
    // it must hold the title plus the labels: for nT 5, nS 5 needs 6 strings, and nS 4 needs 5.
    const bool grows = a.nS < a.nT - 1;
    const std::size_t needed = static_cast<std::size_t>(PointLabels(a) ? a.nT + 1 : a.nT);
    if (!grows && a.S->size() < needed)
        return Plot3DStatus::TicksMissing;
    return Plot3DStatus::Drawn;
}

}  // namespace

Plot3DStatus VeltCls::VeltFrame3d(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy, float Vz,
                                  const std::vector<float>& Tx, const std::vector<float>& Ty,
                                  const std::vector<float>& Tz, int nTx, int nTy, int nTz,
                                  std::vector<std::string>& Sx, std::vector<std::string>& Sy,
                                  std::vector<std::string>& Sz, int nSx, int nSy, int nSz, bool Scr3d)
{
    return Frame3D(Xoc, Yoc, theta, phi, Vx, Vy, Vz, Tx, Ty, Tz, nTx, nTy, nTz, Sx, Sy, Sz, nSx, nSy, nSz, Scr3d,
                   false, false, {});
}

Plot3DStatus VeltCls::Frame3D(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy, float Vz,
                              const std::vector<float>& Tx, const std::vector<float>& Ty,
                              const std::vector<float>& Tz, int nTx, int nTy, int nTz, std::vector<std::string>& Sx,
                              std::vector<std::string>& Sy, std::vector<std::string>& Sz, int nSx, int nSy, int nSz,
                              [[maybe_unused]] bool Scr3d, bool Gray3d, bool Col3d,
                              const std::array<Hsb, 3>& HSFrmCol)
{
    // All seven view values must be finite. No side may be zero, because tick fractions and
    // per-unit steps divide by Vx, Vy and Vz.
    for (const float v : {Xoc, Yoc, theta, phi, Vx, Vy, Vz}) {
        if (!std::isfinite(v))
            return Plot3DStatus::BadBox;
    }
    if (Vx == 0 || Vy == 0 || Vz == 0)
        return Plot3DStatus::BadBox;

    const ViewProjection view(Xoc, Yoc, theta, phi, Vx, Vy);
    const double ax = view.Ax(), bx = view.Bx(), ay = view.Ay(), by = view.By();
    const double X0 = view.X0(), Y0 = view.Y0();
    const double bz = Vz * view.SinTheta();
    // Page steps for one user unit along each side. They are divided by the absolute side length
    // so that a negative side does not reverse them. They set tick marks at half a unit and label
    // anchors at one unit from the frame.
    const double axU = ax / std::fabs(Vx), bxU = bx / std::fabs(Vx);
    const double ayU = ay / std::fabs(Vy), byU = by / std::fabs(Vy);
    const double bzU = bz / std::fabs(Vz);

    // For each axis, the first two strokes are grid lines across the back planes and the third is
    // the tick mark. The x and y title rotations follow the axis slope in degrees, with a zero
    // horizontal step taken as vertical to avoid dividing by zero. The z title position here is
    // replaced below.
    std::array<FrameAxis, 3> axes{{
        {&Tx, nTx, Vx, &Sx, nSx, {ax, bx},
         {{{{0, 0}, {ay, by}}, {{0, 0}, {0, bz}}, {{ay, by}, {ay, by - bzU / 2}}}}, {ay, by - bzU}, {0.5, 0},
         {X0 + ax / 2 - ayU / 2, Y0 + bx / 2 + bz - byU / 2 + bzU / 2}, ax == 0 ? 90 : std::fabs(Degrees(std::atan(bx / ax)))},
        {&Ty, nTy, Vy, &Sy, nSy, {ay, by},
         {{{{0, 0}, {ax, bx}}, {{0, 0}, {0, bz}}, {{0, bz}, {-axU / 2, bz - bxU / 2}}}}, {-axU, bz - bxU}, {0.5, 1},
         {X0 + ax + ay / 2, Y0 + bx + by / 2 - bzU}, ay == 0 ? -90 : -std::fabs(Degrees(std::atan(by / ay)))},
        {&Tz, nTz, Vz, &Sz, nSz, {0, bz},
         {{{{0, 0}, {ax, bx}}, {{ax, bx}, {ax - ayU / 2, bx - byU / 2}}, {{0, 0}, {ay, by}}}}, {ax - ayU, bx - byU},
         {1, 0.5}, {0, 0}, -90},
    }};
    for (const FrameAxis& a : axes) {
        const Plot3DStatus status = CheckAxis(a);
        if (status != Plot3DStatus::Drawn)
            return status;
    }

    // The planes are filled before any line is drawn, so grid lines and ticks lie on top of them.
    if (Gray3d || Col3d)
        FillFramePlanes(view, bz, Vx, Vy, Vz, Gray3d, Col3d, HSFrmCol);

    const float savedFntSize = FntSize;
    // Tick labels are plain text at size 12 on every device and at every
    // zoom; only the titles, typeset text, follow the page's magnification.
    const GraphFont labelFont{FntName, kLabelPoints};
    const double twipsPerPixelY = ScrH / PixH;
    for (FrameAxis& a : axes) {
        std::vector<std::string>& S = *a.S;
        // Padding with empty strings makes S[k - 1] valid for every interval k. The padded entries
        // are empty and are skipped. This resizes the caller's vector.
        if (a.nS < a.nT - 1 && S.size() < static_cast<std::size_t>(a.nT))
            S.resize(static_cast<std::size_t>(a.nT));
        const bool pointLabels = PointLabels(a);
        PixelPoint previous{};
        for (int k = 1; k <= a.nT; ++k) {
            // For example, a tick at 2.5 on a side of 10 stands a quarter of the way along the
            // axis's Step.
            const double t = (*a.T)[static_cast<std::size_t>(k - 1)] / a.V;
            const double Px = X0 + t * a.Step.X, Py = Y0 + t * a.Step.Y;
            for (const Stroke& s : a.Strokes)
                VeltLine(Px + s.From.X, Py + s.From.Y, Px + s.To.X, Py + s.To.Y);
            const PixelPoint anchor = Scr2Pixel(xUsr2Scr(Px + a.Anchor.X), yUsr2Scr(Py + a.Anchor.Y));
            std::string label;
            PixelPoint at = anchor;
            if (pointLabels) {
                label = Trimmed(S[static_cast<std::size_t>(k)]);
            } else if (k >= 2) {
                label = Trimmed(S[static_cast<std::size_t>(k - 1)]);
                // An interval label sits at the pixel midpoint of the previous and current
                // anchors. The first tick sets previous and has no label.
                at = {(previous.X + anchor.X) / 2, (previous.Y + anchor.Y) / 2};
            }
            previous = anchor;
            if (label.empty())
                continue;
            const PixelPoint size = VeltDev->TextSize(label, labelFont);
            // Align moves the text box so that its chosen point sits on the anchor: (0.5, 0)
            // centres the top edge and (1, 0.5) centres the right edge.
            VeltDev->Text({at.X - a.Align.X * size.X, at.Y - a.Align.Y * size.Y}, label, labelFont, 0);
        }
        const std::string title = S.empty() ? std::string() : Trimmed(S.front());
        if (title.empty())
            continue;
        UserPoint titleAt = a.TitleAt;
        // The z title sits beside the y axis. Its offset is the larger of ayU and the title's
        // height (pixel height times twips per pixel) divided by 100.
        if (&a == &axes[2]) {
            const double titleHeight = VeltDev->TextSize(title, labelFont).Y * twipsPerPixelY;
            titleAt = {X0 + ay + std::max(std::fabs(titleHeight) / 100, ayU), Y0 + by + byU + bz / 2};
        }
        VeltWPrint(titleAt.X, titleAt.Y, 1, a.TitleRotation, kTitlePoints, title);
        // FntSize is set to the label size after each title and set back to the caller's value
        // once all axes are done.
        FntSize = static_cast<float>(kLabelPoints);
    }
    FntSize = savedFntSize;
    MakLenLett();
    return Plot3DStatus::Drawn;
}

// Each back plane is projected to pixels and shaded by its projected area over its true area,
// capped at 1, raised to 0.25. A ratio of 1 gives 255, and 0.0625 gives 128. In colour mode, that
// shade over 512 is the brightness, so it stays at or below about 0.5.
void VeltCls::FillFramePlanes(const ViewProjection& view, double bz, float Vx, float Vy, float Vz, bool Gray3d,
                              bool Col3d, const std::array<Hsb, 3>& HSFrmCol)
{
    const double ax = view.Ax(), bx = view.Bx(), ay = view.Ay(), by = view.By();
    auto pixel = [&](double x, double y, double z) {
        const UserPoint u = view.Project(x, y, z);
        return PixelPoint{double(xUsr2Pixel(u.X)), double(yUsr2Pixel(u.Y))};
    };
    struct Plane {
        std::array<PixelPoint, 4> Corners;
        double Projected;
        float True;
        std::size_t Colour;
    };
    // The xz plane takes HSFrmCol[1], the xy plane HSFrmCol[2] and the yz plane HSFrmCol[0].
    const Plane planes[] = {
        {{pixel(0, 0, 0), pixel(Vx, 0, 0), pixel(Vx, 0, Vz), pixel(0, 0, Vz)}, std::fabs(ax * bz), Vx * Vz, 1},
        {{pixel(0, 0, 0), pixel(Vx, 0, 0), pixel(Vx, Vy, 0), pixel(0, Vy, 0)}, std::fabs(ax * by - bx * ay), Vx * Vy, 2},
        {{pixel(0, 0, 0), pixel(0, Vy, 0), pixel(0, Vy, Vz), pixel(0, 0, Vz)}, std::fabs(bz * ay), Vy * Vz, 0},
    };
    // The device fill style and colour are saved here and put back after the three planes are
    // filled.
    const int savedFillStyle = VeltDev->FillStyle();
    const RgbColor savedFillColor = VeltDev->FillColor();
    VeltDev->SetFillStyle(0);
    for (const Plane& p : planes) {
        // A negative side gives a negative true area; the ratio is of sizes.
        const double trueArea = std::fabs(double(p.True));
        // The true area cannot be zero, since Frame3D rejects zero sides before calling this.
        const double ratio = std::min(p.Projected, trueArea) / trueArea;
        const double shade = Gray3d ? 255 * std::pow(ratio, 0.25) : 255;
        const Hsb& colour = HSFrmCol[p.Colour];
        const int grey = RoundPixel(shade);
        VeltDev->SetFillColor(Col3d ? HsbToRgb(colour.Hue, colour.Saturation, shade / 512) : Rgb(grey, grey, grey));
        VeltDev->Path({p.Corners.begin(), p.Corners.end()}, PathPaint::Fill);
    }
    VeltDev->SetFillStyle(savedFillStyle);
    VeltDev->SetFillColor(savedFillColor);
}
