#include "platform/surface_marks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

// Positions come from twips divided by the pixel size: equal positions may
// differ in their last bits.
constexpr double kSame = 1e-6;

bool Near(double a, double b) { return std::abs(a - b) <= kSame; }

struct Extent {
    double Left, Top, Right, Bottom;
};

bool Inside(const Extent& inner, const SurfaceBox& outer)
{
    return inner.Left >= outer.Left - kSame && inner.Right <= outer.Right + kSame &&
           inner.Top >= outer.Top - kSame && inner.Bottom <= outer.Bottom + kSame;
}

// Whatever a line or a box may paint on.
Extent Bounds(const SurfaceMark& mark)
{
    if (const auto* box = std::get_if<SurfaceBox>(&mark))
        return {box->Left, box->Top, box->Right, box->Bottom};
    const auto& line = std::get<SurfaceLine>(mark);
    // A slanted line's square ends reach out by less than its width.
    const double reach = std::max(line.Width, 1);
    return {std::min(line.X1, line.X2) - reach, std::min(line.Y1, line.Y2) - reach,
            std::max(line.X1, line.X2) + reach, std::max(line.Y1, line.Y2) + reach};
}

bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The characters i to j - 1 of a text, as a text of their own.
SurfaceText Part(const SurfaceText& text, std::size_t i, std::size_t j)
{
    SurfaceText part = text;
    part.X = i == 0 ? text.X : text.Ends[i - 1];
    part.Ends.assign(text.Ends.begin() + static_cast<std::ptrdiff_t>(i),
                     text.Ends.begin() + static_cast<std::ptrdiff_t>(j));
    part.Text = text.Text.substr(i, j - i);
    return part;
}

// The cell of character i across the height of the text's ink.
Extent CharacterInk(const SurfaceText& text, std::size_t i)
{
    return {i == 0 ? text.X : text.Ends[i - 1], text.InkTop, text.Ends[i], text.InkBottom};
}

bool Covers(const SurfaceBox& box, const SurfaceMark& mark)
{
    const auto* text = std::get_if<SurfaceText>(&mark);
    if (!text)
        return Inside(Bounds(mark), box);
    // Most texts lie in other rows or beside the box: they are passed by
    // without a look at their characters.
    if (text->Ends.empty() || text->InkTop < box.Top - kSame || text->InkBottom > box.Bottom + kSame ||
        text->Ends.back() <= box.Left || text->X >= box.Right)
        return false;
    for (std::size_t i = 0; i < text->Ends.size(); ++i)
        if (Inside(CharacterInk(*text, i), box))
            return true;
    return false;
}

// Nothing of the mark shows once the box is painted over it; a text's
// blanks show nothing anyway.
bool Hides(const SurfaceBox& box, const SurfaceMark& mark)
{
    const auto* text = std::get_if<SurfaceText>(&mark);
    if (!text)
        return Inside(Bounds(mark), box);
    for (std::size_t i = 0; i < text->Ends.size(); ++i)
        if (text->Text[i] != ' ' && !Inside(CharacterInk(*text, i), box))
            return false;
    return true;
}

// What shows of a text once the box is painted over it: the runs of its
// characters that the box leaves, without the runs of blanks.
void AddUncovered(const SurfaceText& text, const SurfaceBox& box, std::vector<SurfaceMark>& marks)
{
    std::size_t start = 0;
    const std::size_t n = text.Ends.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && !Inside(CharacterInk(text, i), box))
            continue;
        if (i > start && !Blank(text.Text.substr(start, i - start)))
            marks.emplace_back(Part(text, start, i));
        start = i + 1;
    }
}

}  // namespace

void SurfaceMarks::Clear(RgbColor background)
{
    background_ = background;
    marks_.clear();
    boxGrowing_ = false;
}

const std::vector<SurfaceMark>& SurfaceMarks::Marks() const
{
    Settle();
    return marks_;
}

void SurfaceMarks::AddText(SurfaceText text)
{
    if (Blank(text.Text))
        return;
    Settle();
    marks_.emplace_back(std::move(text));
}

void SurfaceMarks::AddLine(const SurfaceLine& line)
{
    const double half = std::max(line.Width, 1) / 2.0;
    if (Near(line.Y1, line.Y2) || Near(line.X1, line.X2)) {
        AddBox({std::min(line.X1, line.X2) - half, std::min(line.Y1, line.Y2) - half,
                std::max(line.X1, line.X2) + half, std::max(line.Y1, line.Y2) + half, line.Color});
        return;
    }
    Settle();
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
        Settle();
        marks_.emplace_back(box);
    }
    boxGrowing_ = true;
}

// The marks are looked at first, and what the box hides is taken out in
// place. Only a text that the box hides in part is rebuilt from the runs
// that show.
void SurfaceMarks::Settle() const
{
    if (!boxGrowing_)
        return;
    boxGrowing_ = false;
    const SurfaceBox cover = std::get<SurfaceBox>(marks_.back());
    const auto before = std::prev(marks_.end());
    const auto covered = [&](const SurfaceMark& mark) { return Covers(cover, mark); };
    const auto first = std::find_if(marks_.begin(), before, covered);
    if (first == before)
        return;
    const bool split = std::any_of(first, before, [&](const SurfaceMark& mark) {
        return Covers(cover, mark) && !Hides(cover, mark);
    });
    if (!split) {
        marks_.erase(std::remove_if(first, before, covered), before);
        return;
    }
    std::vector<SurfaceMark> kept;
    kept.reserve(marks_.size() + 1);
    for (auto mark = marks_.begin(); mark != before; ++mark) {
        if (!Covers(cover, *mark))
            kept.push_back(std::move(*mark));
        else if (const auto* text = std::get_if<SurfaceText>(&*mark))
            AddUncovered(*text, cover, kept);
    }
    kept.push_back(cover);
    marks_ = std::move(kept);
}
