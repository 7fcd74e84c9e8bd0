// The host services of a real run: the desktop's clock and chance, boxes, dialogs, links, help and sound.
#pragma once

#include "DesktopFileChooser.h"
#include "DesktopLinkOpener.h"
#include "DesktopMessageBoxes.h"
#include "DesktopSoundCuePlayer.h"
#include "DesktopSystemServices.h"
#include "HelpWindow.h"
#include "HostServices.h"

#include <utility>

namespace gemrow {

// Made before the windows and kept until they are gone.
class DesktopHost {
public:
    explicit DesktopHost(WindowPaths paths) : m_paths(std::move(paths)) {}

    HostServices Services() { return {m_system, m_messages, m_files, m_links, m_help, m_sounds, m_paths}; }

private:
    DesktopSystemServices m_system;
    DesktopMessageBoxes m_messages;
    DesktopFileChooser m_files;
    DesktopLinkOpener m_links;
    DesktopHelpViewer m_help;
    DesktopSoundCuePlayer m_sounds;
    const WindowPaths m_paths;
};

} // namespace gemrow
