// The overflow buttons' arrows left out: the menu bar's is never shown, and loading it loads the image plug-ins.
#include "GameStyle.h"

namespace gemrow {

QIcon GameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon();
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace gemrow
