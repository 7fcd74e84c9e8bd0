// The links of a real run: QDesktopServices, the player's browser or mail program.
#pragma once

#include "LinkOpener.h"

namespace gemrow {

class DesktopLinkOpener final : public LinkOpener {
public:
    void Open(const QUrl& address) override;
};

} // namespace gemrow
