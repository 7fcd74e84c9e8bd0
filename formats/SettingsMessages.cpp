// The settings file's messages.
#include "SettingsMessages.h"

#include <QCoreApplication>
#include <QDir>

namespace gemrow {

// Builds the translated text for a failed settings write: a fixed sentence for an empty path,
// otherwise one naming the path with native separators.
QString UnableToWriteMessage(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("gemrow::SettingsMessages", "Unable to write the settings: there is no home folder to keep them in");
    return QCoreApplication::translate("gemrow::SettingsMessages", "Unable to write to %1").arg(QDir::toNativeSeparators(path));
}

} // namespace gemrow
