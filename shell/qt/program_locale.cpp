/*
 * Makes Italian the default QLocale and installs Qt's qtbase Italian translation from Qt's
 * translations path.
 */
#include "shell/qt/program_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void SetProgramLocale(QCoreApplication& app)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    auto* qtItalian = new QTranslator(&app);
    // A translator that fails to load is deleted rather than installed; the locale stays Italian
    // either way.
    if (qtItalian->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtItalian);
    else
        delete qtItalian;
}
