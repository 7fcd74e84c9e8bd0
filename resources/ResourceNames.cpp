// Lookup of the embedded assets: the pictures whatever the letter case, the sounds by the cues' names.
#include "ResourceNames.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace gemrow {

namespace {

// A folder's files by their case-folded names. The resources never change, so the folder is listed once, in a
// local static, which any thread may ask for.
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
    for (std::size_t cue = 0; cue < kSoundCueCount; ++cue) {
        if (name == QLatin1String(SoundName(static_cast<SoundCue>(cue))))
            return SoundResource(static_cast<SoundCue>(cue));
    }
    return {};
}

QString SoundResource(SoundCue cue)
{
    const QString path = QStringLiteral(":/sounds/") + QLatin1String(SoundName(cue)) + QStringLiteral(".wav");
    return QFile::exists(path) ? path : QString();
}

} // namespace gemrow
