#pragma once
#include <QStringList>
#include <vector>

namespace termwerk::ui {

// The lines of the page "Help" at its top, blanks exactly as shown to the
// user, ending with where the manual page is.
QStringList HelpTextLines();

// The short sections below them: the other pages, free rows, files and
// the keys, each a heading and its lines.
struct HelpSection {
    QString heading;
    QStringList lines;
};
std::vector<HelpSection> HelpSections();

// The help page stays editable, but pastes and drops longer than this many
// characters are refused: its text is the program's, and laying out a long
// paste would keep the window busy for minutes. About twice the help text
// leaves room for any note a user may want to add.
constexpr qsizetype kHelpPasteLimit = 4096;

}  // namespace termwerk::ui
