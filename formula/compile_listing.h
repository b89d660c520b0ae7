#pragma once
// Helpers for the compiler's listing lines.
#include <string>
#include <string_view>

// Appends line and CR LF to log when listing.
inline void ListLine(std::string& log, bool listing, std::string_view line)
{
    if (!listing) return;
    log += line;
    log += "\r\n";
}

// n in decimal with a blank in front when it is not negative.
inline std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The listing line of every badly written expression.
inline constexpr std::string_view kBadExpressionLine = "* ERR. Scrittura dell'Espressione Errata";
