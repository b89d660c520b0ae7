#pragma once
// The heights z(i, j) of a rectangular grid: i = 1..Nx along x, j = 1..Ny
// along y, single precision as the figures store them.
#include <cmath>
#include <cstddef>
#include <vector>

class HeightGrid {
public:
    HeightGrid() = default;
    // A grid of heights 0; a side below 0 counts as 0.
    HeightGrid(int nx, int ny)
        : nx_(nx > 0 ? nx : 0), ny_(ny > 0 ? ny : 0), z_(static_cast<std::size_t>(nx_) * ny_)
    {
    }

    int Nx() const { return nx_; }
    int Ny() const { return ny_; }
    float& operator()(int i, int j) { return z_[Index(i, j)]; }
    float operator()(int i, int j) const { return z_[Index(i, j)]; }
    // Every height of the first nx by ny points is a finite number.
    bool AllFinite(int nx, int ny) const
    {
        for (int j = 1; j <= ny; ++j) {
            for (int i = 1; i <= nx; ++i) {
                if (!std::isfinite((*this)(i, j)))
                    return false;
            }
        }
        return true;
    }

private:
    std::size_t Index(int i, int j) const
    {
        return static_cast<std::size_t>(j - 1) * nx_ + static_cast<std::size_t>(i - 1);
    }

    int nx_ = 0;
    int ny_ = 0;
    std::vector<float> z_;
};
