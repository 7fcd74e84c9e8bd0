// The desktop's opener for web and mail addresses.
#include "DesktopLinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace gemrow {

void DesktopLinkOpener::Open(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

} // namespace gemrow
