#pragma once
// Without a display Qt aborts with a message about platform plugins that
// does not say what to do; the program checks first and says it plainly.

// True when no X11 or Wayland display is named and no Qt platform is chosen
// (QT_QPA_PLATFORM=offscreen, for one, needs no display).
bool LacksDisplaySession();

// The one line printed in that case.
const char* NoDisplayMessage();
