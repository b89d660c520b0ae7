#pragma once
// Text in the "Symbol" font of figures, drawn from a Unicode font that has
// its Greek letters and mathematical signs (DejaVu Sans), so that figures do
// not depend on a font of that name being installed.
#include <QString>
#include <string>

bool IsSymbolFont(const std::string& name);
QString SymbolToQString(const std::string& symbol);
