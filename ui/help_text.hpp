#pragma once
#include <QStringList>

// The lines of the page "Help", blanks exactly as shown to the user.
QStringList HelpTextLines();

// The help page stays editable, but pastes and drops longer than this many
// characters are refused: its text is the program's, and laying out a long
// paste would keep the window busy for minutes. Four times the help text
// leaves room for any note a user may want to add.
constexpr qsizetype kHelpPasteLimit = 4096;
