#include "platform/qt/symbol_text.h"

#include "platform/symbol_font.h"

bool IsSymbolFont(const std::string& name) { return QString::fromStdString(name).toLower() == QStringLiteral("symbol"); }

QString SymbolToQString(const std::string& symbol)
{
    QString out;
    out.reserve(static_cast<qsizetype>(symbol.size()));
    for (const char c : symbol)
        out.append(QChar(static_cast<char16_t>(SymbolToUnicode(static_cast<unsigned char>(c)))));
    return out;
}
