#include "graphics/contour_lines.h"

#include <cstddef>
#include <set>
#include <tuple>

namespace {

// A segment whose ends are both corners lies on a cell edge that two
// triangles share; it is kept by the first of them.
using EdgeKey = std::tuple<int, double, double, double, double>;

bool SamePlace(const LevelPoint& a, const LevelPoint& b) { return a.X == b.X && a.Y == b.Y; }

class ContourTracer {
public:
    ContourTracer(const std::vector<float>& VLev, int nl, std::vector<ContourSegment>& out)
        : VLev_(VLev), nl_(nl), out_(out)
    {
    }

    LevelCorner Corner(double x, double y, float h) const { return {{x, y, h}, VeltLevIndex(h, VLev_, nl_)}; }

    // One triangle: the segments of the levels strictly above its lowest
    // corner and not above its highest.
    void VeltContTri(const LevelCorner& p1, const LevelCorner& p2, const LevelCorner& p3)
    {
        const SortedCorners s = SortCorners(p1, p2, p3);
        for (int m = s.B.Lev + 1; m <= s.A.Lev; ++m) {
            const double v = VLev_[static_cast<std::size_t>(m - 1)];
            LevelCrossing cut = CrossLevel(s, m, v);
            // A level at a corner's height passes through that corner
            // exactly, not through a point rounded beside it.
            const bool atA = v == s.A.At.Z;
            const bool atC = m <= s.C.Lev && v == s.C.At.Z;
            if (atA)
                cut.P = s.A.At;
            if (atC)
                cut.Q = s.C.At;
            else if (atA && m > s.C.Lev)
                cut.Q = s.A.At;
            if (SamePlace(cut.P, cut.Q))
                continue;
            if (atA && atC && !FirstOnEdge(m, cut.P, cut.Q))
                continue;
            out_.push_back({m, cut.P, cut.Q});
        }
    }

private:
    bool FirstOnEdge(int m, const LevelPoint& a, const LevelPoint& b)
    {
        const bool aFirst = std::tie(a.X, a.Y) < std::tie(b.X, b.Y);
        const LevelPoint& lo = aFirst ? a : b;
        const LevelPoint& hi = aFirst ? b : a;
        return edges_.insert({m, lo.X, lo.Y, hi.X, hi.Y}).second;
    }

    const std::vector<float>& VLev_;
    int nl_;
    std::vector<ContourSegment>& out_;
    std::set<EdgeKey> edges_;
};

}  // namespace

std::vector<ContourSegment> ContourSegments(float xmin, float xmax, float ymin, float ymax, const HeightGrid& z,
                                            int nx, int ny, const std::vector<float>& VLev, int nl)
{
    std::vector<ContourSegment> segments;
    ContourTracer tracer(VLev, nl, segments);
    const float dx = (xmax - xmin) / static_cast<float>(nx - 1);
    const float dy = (ymax - ymin) / static_cast<float>(ny - 1);
    auto x = [&](int i) { return double(xmin) + (i - 1) * double(dx); };
    auto y = [&](int j) { return double(ymin) + (j - 1) * double(dy); };
    for (int j = 1; j < ny; ++j) {
        LevelCorner c3 = tracer.Corner(x(1), y(j), z(1, j));
        LevelCorner c0 = tracer.Corner(x(1), y(j + 1), z(1, j + 1));
        for (int i = 1; i < nx; ++i) {
            const LevelCorner c2 = tracer.Corner(x(i + 1), y(j), z(i + 1, j));
            const LevelCorner c1 = tracer.Corner(x(i + 1), y(j + 1), z(i + 1, j + 1));
            tracer.VeltContTri(c0, c2, c3);
            tracer.VeltContTri(c0, c2, c1);
            c3 = c2;
            c0 = c1;
        }
    }
    return segments;
}
