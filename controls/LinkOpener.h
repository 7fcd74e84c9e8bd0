// What a link label opens its address with.
#pragma once

class QUrl;

namespace gemrow {

// The desktop's handler for the address's scheme in a real run (DesktopLinkOpener); a recording one in tests.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QUrl& address) = 0;
};

} // namespace gemrow
