// What the windows ask of the machine they run on, handed to them where they are made: the desktop's own in a
// real run (DesktopHost.h); fakes in the tests (tests/support/FakeHost.h).
#pragma once

#include "FileChooser.h"
#include "HelpViewer.h"
#include "LinkOpener.h"
#include "MessageBoxes.h"
#include "SoundCuePlayer.h"
#include "SystemServices.h"
#include "WindowPaths.h"

namespace gemrow {

// Each one outlives the windows it is handed to.
struct HostServices {
    SystemServices& system; // time, chance and sleep
    MessageBoxes& messages;
    FileChooser& files;
    LinkOpener& links;
    HelpViewer& help;
    SoundCuePlayer& sounds;
    const WindowPaths& paths;
};

} // namespace gemrow
