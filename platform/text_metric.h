#pragma once
// The extent of a text in one font, in twips. Layouts that depend on text
// size (the message box) are computed over this, so a test can give them a
// fixed-width metric.
#include <string>

class TextMetric {
public:
    virtual ~TextMetric() = default;
    // Width and height of a single-line text (code page 437 bytes).
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
};
