#pragma once
// What has been drawn on a text window's surface, kept so that it can be
// drawn again on another device: a report is printed by painting its texts
// and lines once more at the printer's resolution, rather than by printing
// the window's pixels.
//
// Reports change a figure by painting the background over its cells, one
// line of pixels under the other, and printing the new figure there. Lines
// are drawn with square ends, so a level or upright line covers a box: the
// boxes of one colour that lie one under the other with the same sides
// become one box, and whatever a box covers whole is forgotten, since
// nothing of it shows any more; a text loses the characters that a box
// covers, so that a printed page holds no hidden text. A fit that updates
// its panel thousands of times keeps only what the panel shows.
//
// Positions are pixels of the surface, as fractions; y grows downwards.
#include <string>
#include <variant>
#include <vector>

#include "platform/drawing_surface.h"
#include "platform/fonts.h"

// A text with the top-left corner of its cell at (X, Y). Ends holds the
// right edge of each character's cell; InkTop and InkBottom bound where its
// glyphs paint. A character is hidden once a box covers its cell across
// that height, even where the text's cell reaches a little further down
// than the lines painted over it.
struct SurfaceText {
    double X = 0;
    double Y = 0;
    std::vector<double> Ends;
    double InkTop = 0;
    double InkBottom = 0;
    std::string Text;  // code page 437, one character a byte
    FontSpec Font;
    RgbColor Color = 0;
};

struct SurfaceLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    RgbColor Color = 0;
    int Width = 1;  // pixels
};

// A rectangle filled solid; Right and Bottom are its far edges.
struct SurfaceBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    RgbColor Color = 0;
};

using SurfaceMark = std::variant<SurfaceText, SurfaceLine, SurfaceBox>;

class SurfaceMarks {
public:
    // Forgets every mark: the surface is all background.
    void Clear(RgbColor background);
    RgbColor Background() const { return background_; }

    // A text of blanks paints nothing and is not kept.
    void AddText(SurfaceText text);
    // A level or upright line is kept as the box that it covers.
    void AddLine(const SurfaceLine& line);

    // In the order they are to be painted.
    const std::vector<SurfaceMark>& Marks() const;

private:
    void AddBox(const SurfaceBox& box);
    // Forgets what the last box covers of the marks before it, once the box
    // has stopped growing: when the next mark comes, or the marks are read.
    // The marks are logically the same before and after.
    void Settle() const;

    RgbColor background_ = Rgb(255, 255, 255);
    mutable std::vector<SurfaceMark> marks_;
    mutable bool boxGrowing_ = false;
};
