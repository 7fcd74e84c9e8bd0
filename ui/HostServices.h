// What the windows ask of the machine they run on, handed to them where they are made: the desktop's own in a
// real run; fakes in the tests; a seeded generator in the screenshot tool.
#pragma once

#include "HelpWindow.h"
#include "HostSystem.h"
#include "MessageBoxes.h"
#include "QelLabels.h"
#include "SavedGameCommands.h"
#include "SystemServices.h"

namespace gemrow {

struct HostServices {
    SystemServices& system; // time, chance and sleep
    MessageBoxes& messages;
    FileChooser& files;
    LinkOpener& links;
    HelpViewer& help;
};

// The real ones, for as long as the windows live.
class DesktopHost {
public:
    HostServices Services() { return {m_system, m_messages, m_files, DesktopLinkOpener(), m_help}; }

private:
    HostSystem m_system;
    DesktopMessageBoxes m_messages;
    FileDialogs m_files;
    HelpWindows m_help;
};

} // namespace gemrow
