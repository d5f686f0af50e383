// KORVIN: start-up.
#include "titlepicture.h"
#include "translations.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVIN"));
    QApplication::setDesktopFileName(QStringLiteral(KORVIN_APP_ID));
    QApplication::setWindowIcon(Shell::ProgramIcon());

    // The result is ignored: without Qt's Danish catalogue the program still starts, with Qt's
    // untranslated texts.
    Shell::InstallDanishTranslations(app);

    // The main window lives on the stack until the event loop returns.
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
