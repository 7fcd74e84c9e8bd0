// ReplaceFileContents.
#include "AtomicFile.h"

#include <QSaveFile>

namespace gemrow {

bool ReplaceFileContents(const QString& path, const QByteArray& bytes)
{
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
