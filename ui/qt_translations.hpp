#pragma once

class QCoreApplication;

namespace termwerk::ui {

// Qt's own texts (the context menus of text fields, standard dialogs) in
// German, from the translations Debian installs with qt6-translations-l10n.

// Loads Qt's German catalogue into the application; false when it is not
// installed, and Qt's widgets then speak English.
bool InstallQtGermanTranslations(QCoreApplication& app);

}  // namespace termwerk::ui
