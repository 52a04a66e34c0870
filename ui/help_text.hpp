#pragma once
#include <QStringList>

// The lines of the page "Help", blanks exactly as shown to the user.
QStringList HelpTextLines();
