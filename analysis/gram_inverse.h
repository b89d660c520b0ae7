#pragma once
// The inverse H of the Gram matrix G(k, l) = g_k . g_l of the minimiser's
// unit residual changes, kept up to date as directions come and go instead
// of being inverted anew: a direction is appended by bordering (its own
// product g . g taken as exactly 1) and removed by a Schur-complement
// downdate. H is stored full, n x n by rows.
#include <cstddef>
#include <span>
#include <vector>

// Appends a direction whose Gram products with the n current ones are w
// (H is n x n on entry, n + 1 x n + 1 on return). False, with H unchanged,
// when the new direction lies (nearly) in the span of the others: the
// bordering denominator 1 - w . H w is not clearly above 0.
bool BorderGramInverse(std::vector<double>& h, std::size_t n, std::span<const double> w);

// Removes direction kl of n and renumbers the last one as kl, so that H
// (n - 1 x n - 1 on return) is the inverse Gram matrix of the remaining
// directions in their new order. False, with H unchanged, when the pivot
// H(kl, kl) is not positive.
bool RemoveGramDirection(std::vector<double>& h, std::size_t n, std::size_t kl);
