// KORVIN: start-up. Qt's own Danish texts are loaded so that the platform's
// standard dialogs and menus speak the same language as the program.
#include "unit1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVIN"));

    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
