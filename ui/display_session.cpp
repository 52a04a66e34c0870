#include "display_session.hpp"

#include <QtGlobal>

bool LacksDisplaySession()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

const char* NoDisplayMessage()
{
    return "termwerk: needs a desktop session (X11 or Wayland); without one run: xvfb-run -a build/termwerk";
}
