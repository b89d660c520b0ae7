/*
 * Sorts samples into the 60 fixed bins, keeps their running mean and spread by Welford's updates,
 * and merges sparse bins, carrying a width per bin so that merged centres stay mid-range.
 */
#include "analysis/mc_histogram.h"

#include <cmath>

int McBinIndex(double y, double lo, double w)
{
    // Bin b covers lo + (b - 1)·w ± w/2. With lo = 0 and w = 1, y = 0.4 gives bin 1 and y = -0.6
    // gives 0.
    const double b = std::floor((y - (lo - w / 2.0)) / w) + 1.0;
    // The test is written negated so that NaN fails it too, and it runs before the cast to int.
    if (!(b >= 1.0 && b <= static_cast<double>(kMcBins)))
        return 0;
    return static_cast<int>(b);
}

void RunningSpread::Add(double y)
{
    ++n_;
    const double d = y - mean_;
    mean_ += d / static_cast<double>(n_);
    m2_ += d * (y - mean_);
}

double RunningSpread::Spread() const
{
    return n_ > 0 ? std::sqrt(std::fabs(m2_ / static_cast<double>(n_))) : 0.0;
}

namespace {

// Bins k and k + 1 become bin k; the bins after them move down by one.
void JoinWithNext(std::vector<double>& x, std::vector<double>& count, std::vector<double>& width, int& nBin, int k)
{
    const auto i = static_cast<std::size_t>(k);
    // This gives the middle of the joined range, x[i] + width[i+1]/2: centres 2 and 3 with widths
    // 1 give 2.5.
    x[i] = (x[i] + x[i + 1]) / 2.0 + (width[i + 1] - width[i]) / 4.0;
    width[i] += width[i + 1];
    count[i] += count[i + 1];
    for (auto j = i + 1; j < static_cast<std::size_t>(nBin); ++j) {
        x[j] = x[j + 1];
        width[j] = width[j + 1];
        count[j] = count[j + 1];
    }
    --nBin;
}

}  // namespace

std::vector<double> MergeSparseBins(std::vector<double>& x, std::vector<double>& count, int& nBin, double w)
{
    std::vector<double> width(static_cast<std::size_t>(nBin) + 1, w);
    int first = 0;  // the first non-empty bin, 0 until seen
    int k = 1;
    while (k <= nBin) {
        if (first != 0 && count[static_cast<std::size_t>(k)] < kMcMinCount) {
            if (k == nBin) {
                if (k == first)
                    break;
                --k;
            }
            // k is not advanced, so the joined bin is tested again against kMcMinCount.
            JoinWithNext(x, count, width, nBin, k);
            continue;
        }
        ++k;
        if (first == 0 && k <= nBin && count[static_cast<std::size_t>(k)] > 0)
            first = k;
    }
    return width;
}
