// ReplaceFileContents and the folders it makes.
#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace gemrow {

bool MakeFolders(const QString& folder)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return false;
    const QString clean = QDir::cleanPath(folder);
    const QFileInfo info(clean);
    if (info.isDir())
        return true;
    // A link to nowhere, a file or a device in the folder's place is not ours to replace.
    if (info.exists() || info.isSymLink())
        return false;
    if (!MakeFolders(info.path()))
        return false;
    return QDir().mkdir(clean, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, MissingFolders folders)
{
    if (path.isEmpty())
        return false;
    // Only a regular file is replaced: the rename would put a file in place of a pipe or a device, or of the
    // device a link points to, and neither is the player's file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    if (folders == MissingFolders::Make && !MakeFolders(target.path()))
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
