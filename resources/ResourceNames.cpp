// Case-insensitive lookup of the embedded assets.
#include "ResourceNames.h"

#include <QDir>
#include <QHash>

namespace gemrow {

namespace {

// A folder's files by their case-folded names. The resources never change, so each folder is listed once;
// a local static, so the sound thread and the window may ask at the same time.
class Folder {
public:
    explicit Folder(const QString& path) : m_dir(path)
    {
        // In listing order, so of two names differing only in case the first wins, as a scan would find it.
        for (const QString& entry : m_dir.entryList(QDir::Files)) {
            const QString key = entry.toCaseFolded();
            if (!m_files.contains(key))
                m_files.insert(key, m_dir.filePath(entry));
        }
    }

    QString Find(const QString& name, const QString& suffix) const
    {
        return m_files.value((name + QLatin1Char('.') + suffix).toCaseFolded());
    }

private:
    QDir m_dir;
    QHash<QString, QString> m_files;
};

} // namespace

QString BitmapResource(const QString& name)
{
    static const Folder bitmaps(QStringLiteral(":/bitmaps"));
    return bitmaps.Find(name, QStringLiteral("bmp"));
}

QString SoundResource(const QString& name)
{
    static const Folder sounds(QStringLiteral(":/sounds"));
    return sounds.Find(name, QStringLiteral("wav"));
}

QString SoundResource(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Select: return SoundResource(QStringLiteral("Select"));
    case SoundCue::Stop: return SoundResource(QStringLiteral("Stop"));
    case SoundCue::Move: return SoundResource(QStringLiteral("Move"));
    case SoundCue::Delete: return SoundResource(QStringLiteral("Delete"));
    case SoundCue::Victory: return SoundResource(QStringLiteral("Victory"));
    case SoundCue::Fail: return SoundResource(QStringLiteral("Fail"));
    }
    return {};
}

QString IconResource()
{
    return QStringLiteral(":/icon/gemrow.ico");
}

} // namespace gemrow
