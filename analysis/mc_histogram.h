#pragma once
// The Monte Carlo histogram of the model value: 60 bins of width w centred
// on lo + (b - 1)·w, of which bins 2..60 count; the running mean and spread
// of all samples; and the merging of sparse bins before the density is
// written.
#include <vector>

constexpr int kMcBins = 60;
constexpr long kMcSamples = 10000;
constexpr long kMcRefreshEvery = 100;
constexpr long kMcPreRun = 200;
constexpr double kMcMinCount = 10;

// The bin that y falls in, 1..60, or 0 when it falls outside them or is not
// a number. Reckoned in floating point, so that a far outlier is simply
// outside.
int McBinIndex(double y, double lo, double w);

// Mean and spread of the samples so far by Welford's updates, which keep
// their digits when the spread is tiny beside the mean (1e-5 around 1000),
// where S2/N - mean² cancels.
class RunningSpread {
public:
    void Add(double y);
    long N() const { return n_; }
    double Mean() const { return mean_; }
    // sqrt(Σ (y - mean)² / N); 0 before the first sample.
    double Spread() const;

private:
    long n_ = 0;
    double mean_ = 0;
    double m2_ = 0;
};

// Merges sparse bins in place: from the first non-empty bin on, a bin with
// fewer than 10 samples is joined with the next one (the last with the one
// before it), the centre moving to the middle of the joined range, until
// every bin from there on holds at least 10. x, count and the returned
// widths are 1-based over 1..nBin.
//
// When the samples after the first non-empty bin number fewer than 10 in
// all, they end as one bin starting at the first non-empty one: the merging
// never reaches back into the empty bins before it.
std::vector<double> MergeSparseBins(std::vector<double>& x, std::vector<double>& count, int& nBin, double w);
