#pragma once
// The encoding of the "Symbol" font of figure texts: Greek letters on the
// Latin ones ("a" alpha, "b" beta, "D" Delta, ...) and mathematical signs in
// the upper half. The font itself is never needed: the Qt layer draws these
// letters and signs from a Unicode font that has them.
char32_t SymbolToUnicode(unsigned char code);
