#include "platform/surface_marks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Positions come from twips divided by the pixel size: equal positions may
// differ in their last bits.
constexpr double kSame = 1e-6;

bool Near(double a, double b) { return std::abs(a - b) <= kSame; }

struct Extent {
    double Left, Top, Right, Bottom;
};

// Whatever a mark may paint on.
Extent Bounds(const SurfaceMark& mark)
{
    if (const auto* text = std::get_if<SurfaceText>(&mark))
        return {text->X, text->Y, text->X + text->Width, text->Y + text->Height};
    if (const auto* box = std::get_if<SurfaceBox>(&mark))
        return {box->Left, box->Top, box->Right, box->Bottom};
    const auto& line = std::get<SurfaceLine>(mark);
    // A slanted line's square ends reach out by less than its width.
    const double reach = std::max(line.Width, 1);
    return {std::min(line.X1, line.X2) - reach, std::min(line.Y1, line.Y2) - reach,
            std::max(line.X1, line.X2) + reach, std::max(line.Y1, line.Y2) + reach};
}

bool Inside(const Extent& inner, const SurfaceBox& outer)
{
    return inner.Left >= outer.Left - kSame && inner.Right <= outer.Right + kSame &&
           inner.Top >= outer.Top - kSame && inner.Bottom <= outer.Bottom + kSame;
}

}  // namespace

void SurfaceMarks::Clear(RgbColor background)
{
    background_ = background;
    marks_.clear();
}

void SurfaceMarks::AddText(SurfaceText text) { marks_.emplace_back(std::move(text)); }

void SurfaceMarks::AddLine(const SurfaceLine& line)
{
    const double half = std::max(line.Width, 1) / 2.0;
    if (Near(line.Y1, line.Y2) || Near(line.X1, line.X2)) {
        AddBox({std::min(line.X1, line.X2) - half, std::min(line.Y1, line.Y2) - half,
                std::max(line.X1, line.X2) + half, std::max(line.Y1, line.Y2) + half, line.Color});
        return;
    }
    marks_.emplace_back(line);
}

void SurfaceMarks::AddBox(const SurfaceBox& box)
{
    auto* last = marks_.empty() ? nullptr : std::get_if<SurfaceBox>(&marks_.back());
    if (last && last->Color == box.Color && Near(last->Left, box.Left) && Near(last->Right, box.Right) &&
        box.Top <= last->Bottom + kSame && box.Bottom >= last->Top - kSame) {
        last->Top = std::min(last->Top, box.Top);
        last->Bottom = std::max(last->Bottom, box.Bottom);
    } else {
        marks_.emplace_back(box);
    }
    DropCoveredByLast();
}

void SurfaceMarks::DropCoveredByLast()
{
    const SurfaceBox cover = std::get<SurfaceBox>(marks_.back());
    const auto end = std::prev(marks_.end());
    const auto kept = std::remove_if(marks_.begin(), end,
                                     [&](const SurfaceMark& mark) { return Inside(Bounds(mark), cover); });
    marks_.erase(kept, end);
}
