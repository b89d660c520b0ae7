#pragma once
// The text of a composed model as the model choice shows it while the user
// moves through the lists.
#include <string>

// "y = " and f[u] written over g(x): f's "u" replaced by g, in parentheses
// for the outer forms u², 1/u, √u and (x+A)/u unless g is the constant; when
// both texts hold a fraction, g's denominator moves up ("1/u" over N/D reads
// D/N). A text longer than 60 characters is cut to its first and last 28
// with "..." between. gText and fText are the catalogue's texts of the
// entries selG and selF.
std::string ComposedPreviewText(const std::string& gText, const std::string& fText, int selG, int selF);
