// Case-insensitive lookup of the embedded assets.
#include "ResourceNames.h"

#include <QDir>
#include <QFileInfo>

namespace gemrow {

namespace {

QString Find(const QString& folder, const QString& name, const QString& suffix)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        const QFileInfo info(entry);
        if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0
            && info.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

QString BitmapResource(const QString& name)
{
    return Find(QStringLiteral(":/bitmaps"), name, QStringLiteral("bmp"));
}

QString SoundResource(const QString& name)
{
    return Find(QStringLiteral(":/sounds"), name, QStringLiteral("wav"));
}

QString IconResource()
{
    return QStringLiteral(":/icon/gemrow.ico");
}

} // namespace gemrow
