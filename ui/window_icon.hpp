#pragma once
// The program's icon for its windows, from the PNG sizes rendered at build
// time (data/CMakeLists.txt) and compiled in as a Qt resource.

#include <QIcon>

namespace termwerk::ui {

QIcon TermwerkWindowIcon();

}  // namespace termwerk::ui
