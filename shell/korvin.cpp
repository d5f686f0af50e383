// KORVIN: start-up.
#include "translations.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVIN"));

    Shell::InstallDanishTranslations(app);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
