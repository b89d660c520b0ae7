#pragma once
// The program asks for the fonts of the older desktop by name; these are the
// installed fonts that stand in for them with the same metrics.
#include <QFont>

#include "shell/fonts.h"

QFont ToQFont(const FontSpec& spec);
