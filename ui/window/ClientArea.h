// The main window's client area: the size the window's components were placed in.
#pragma once

#include <QSize>

namespace gemrow {

// The game's window takes it, and so do the bare window its start-up is measured against and the X session's
// tools (tools/xsession.py reads it from here).
inline constexpr QSize kClientArea{372, 417};

} // namespace gemrow
