// The settings file's messages.
#include "SettingsMessages.h"

#include <QDir>

namespace gemrow {

QString UnableToWriteMessage(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("Unable to write the settings: there is no home folder to keep them in");
    return QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
}

} // namespace gemrow
