#pragma once
// The program asks for the fonts of the older desktop by name; these are the
// installed fonts that stand in for them with the same metrics; the Symbol
// font's letters and signs come from DejaVu Sans (platform/qt/symbol_text.h).
#include <QFont>

#include "platform/fonts.h"

QFont ToQFont(const FontSpec& spec);
