// ReplaceFileContents.
#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace gemrow {

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
    // Only a regular file is replaced: the rename would put a file in place of a pipe or a device, or of the
    // device a link points to, and neither is the player's file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() ignores a failed flush of the buffer and would rename a cut-off file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace gemrow
