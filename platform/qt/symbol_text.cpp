/*
 * Recognises the Symbol font by name, ignoring case, and maps its byte codes to Unicode.
 */
#include "platform/qt/symbol_text.h"

#include "platform/qt/oem_text.h"
#include "platform/symbol_font.h"

bool IsSymbolFont(const std::string& name) { return QString::fromStdString(name).toLower() == QStringLiteral("symbol"); }

QString SymbolToQString(const std::string& symbol) { return BytesToQString(symbol, SymbolToUnicode); }
