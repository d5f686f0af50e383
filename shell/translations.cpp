/*
 * Sets Danish as the default locale and loads Qt's qtbase Danish catalogue from Qt's translations
 * directory. The translator is parented to the application, which owns it from then on.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Shell {

bool InstallDanishTranslations(QCoreApplication &app)
{
    const QLocale danish(QLocale::Danish, QLocale::Denmark);
    QLocale::setDefault(danish);
    auto *qtTexts = new QTranslator(&app);
    if (!qtTexts->load(danish, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once rather than left with the
        // application.
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

} // namespace Shell
