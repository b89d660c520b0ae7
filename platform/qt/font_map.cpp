/*
 * Maps the program's font names, compared without regard to case, onto installed families and
 * copies the size and boldness. Any other name is passed on unchanged.
 */
#include "platform/qt/font_map.h"

#include <QString>

namespace {

QString InstalledFamily(const std::string& name)
{
    const QString n = QString::fromStdString(name).toLower();
    if (n == "arial")
        return QStringLiteral("Liberation Sans");
    if (n == "courier new" || n == "terminal" || n == "fixedsys")
        return QStringLiteral("Liberation Mono");
    if (n == "symbol")
        return QStringLiteral("DejaVu Sans");
    return QString::fromStdString(name);
}

}  // namespace

QFont ToQFont(const FontSpec& spec)
{
    QFont font(InstalledFamily(spec.Name));
    font.setPointSize(spec.Size);
    font.setBold(spec.Bold);
    // The OEM set asks for a typewriter-style fallback when the family is missing.
    font.setStyleHint(spec.Oem ? QFont::TypeWriter : QFont::SansSerif);
    return font;
}
