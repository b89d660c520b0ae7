#include "analysis/oem_to_graph_text.h"

namespace {

const char* Replacement(unsigned char code)
{
    switch (code) {
    case 159: return "A";
    case 171: return "1/2";
    case 172: return "1/4";
    case 224: return "\\\\a";  // alpha
    case 225: return "\\\\b";  // beta
    case 226: return "\\\\G";  // Gamma
    case 227: return "\\\\p";  // pi
    case 228: return "\\\\S";  // Sigma
    case 229: return "\\\\s";  // sigma
    case 230: return "\\\\m";  // mu
    // The Symbol font draws tau from "t" ("g" would show gamma).
    case 231: return "\\\\t";  // tau
    case 232: return "\\\\f";  // Phi
    case 233: return "\\\\q";  // Theta
    case 234: return "\\\\W";  // Omega
    case 235: return "\\\\d";  // delta
    case 248: return "^o";     // degree
    case 252: return "^n";     // superscript n
    case 253: return "^2";     // superscript two
    default: return "??";
    }
}

}  // namespace

std::string OemToGraphText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 128)
            out += c;
        else
            out += Replacement(code);
    }
    return out;
}
