// Qt's own Danish texts, so that the platform's standard dialogs, buttons and
// context menus speak the same language as the program.
#pragma once

class QCoreApplication;

namespace Shell {

// Makes Danish the default locale and installs Qt's Danish translations;
// false when they could not be found.
bool InstallDanishTranslations(QCoreApplication &app);

} // namespace Shell
