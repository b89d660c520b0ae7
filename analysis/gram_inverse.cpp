#include "analysis/gram_inverse.h"

#include <cmath>
#include <utility>

namespace {

// Below this the new residual change is parallel to the span of the others
// to within about 1e-6 radians, and 1 / (1 - w . H w) would amplify rounding
// errors beyond any use.
constexpr double kMinBorderDenominator = 1e-12;

}  // namespace

bool BorderGramInverse(std::vector<double>& h, std::size_t n, std::span<const double> w)
{
    std::vector<double> u(n, 0.0);
    double wu = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t l = 0; l < n; ++l)
            u[k] += h[k * n + l] * w[l];
        wu += w[k] * u[k];
    }
    const double denominator = 1 - wu;
    if (!(denominator > kMinBorderDenominator))
        return false;
    const double b = 1 / denominator;
    const std::size_t m = n + 1;
    std::vector<double> bordered(m * m);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t l = 0; l < n; ++l)
            bordered[k * m + l] = h[k * n + l] + b * u[k] * u[l];
        bordered[k * m + n] = -b * u[k];
        bordered[n * m + k] = -b * u[k];
    }
    bordered[n * m + n] = b;
    h = std::move(bordered);
    return true;
}

bool RemoveGramDirection(std::vector<double>& h, std::size_t n, std::size_t kl)
{
    const double pivot = h[kl * n + kl];
    if (!(pivot > 0) || !std::isfinite(pivot))
        return false;
    const std::size_t m = n - 1;
    // New index a holds the old direction a, except kl, which now holds the
    // old last one.
    auto old = [&](std::size_t a) { return a == kl ? m : a; };
    std::vector<double> reduced(m * m);
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = 0; b < m; ++b) {
            const std::size_t k = old(a), l = old(b);
            reduced[a * m + b] = h[k * n + l] - h[k * n + kl] * h[kl * n + l] / pivot;
        }
    h = std::move(reduced);
    return true;
}
