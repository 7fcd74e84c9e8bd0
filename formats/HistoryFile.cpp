// The history file read whole, a game's line added under the folder lock, and the file written anew.
#include "HistoryFile.h"

#include "Cp1251.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gemrow {

namespace {

// Closes its descriptor however the append ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool ReadAt(int fd, char* into, std::size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, size, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

HistoryWrite AppendLine(const QString& path, const std::string& line)
{
    // Only a regular file is added to: a pipe or a device is not the player's history.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return HistoryWrite::Failed;
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // Made here, the file goes again if the write fails: a failed first game leaves the folder as it was.
    int fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::open(name.constData(), kFlags);
    const Descriptor file(fd);
    const auto failed = [&] {
        if (made)
            ::unlink(name.constData());
        return HistoryWrite::Failed;
    };
    struct stat status {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode))
        return failed();

    const off_t size = status.st_size;
    std::string text;
    if (size == 0) {
        text = kHistoryHeader;
    } else {
        char start[kHistoryHeader.size()];
        const std::size_t head = std::min<std::size_t>(sizeof start, static_cast<std::size_t>(size));
        if (!ReadAt(file.Fd(), start, head, 0))
            return failed();
        if (HistoryKindOf(std::string_view(start, head)) != HistoryFileKind::Ours)
            return HistoryWrite::OtherVersion;
        // A last line another writer left without its LF keeps its own line.
        char last = '\n';
        if (!ReadAt(file.Fd(), &last, 1, size - 1))
            return failed();
        if (last != '\n')
            text = '\n';
    }
    text += line;

    // One write, so that a reader or another copy never sees half a line; a short one is undone.
    ssize_t written;
    do {
        written = ::write(file.Fd(), text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(text.size()) || ::fdatasync(file.Fd()) != 0) {
        while (::ftruncate(file.Fd(), size) != 0 && errno == EINTR) {
        }
        return failed();
    }
    // The data is on the disk by now; what close() could still report is about it no longer.
    return HistoryWrite::Written;
}

bool IsOtherVersion(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(static_cast<qint64>(kHistoryHeader.size()));
    return HistoryKindOf(std::string_view(start.constData(), static_cast<std::size_t>(start.size())))
           == HistoryFileKind::OtherVersion;
}

bool WriteGames(const QString& path, const std::vector<HistoryGame>& games, MissingFolders folders)
{
    if (IsOtherVersion(path))
        return false;
    std::string text(kHistoryHeader);
    for (const HistoryGame& game : games)
        text += HistoryLine(game);
    return ReplaceFileContents(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), folders);
}

} // namespace

HistoryFileContent ReadHistoryFile(const QString& path)
{
    HistoryFileContent read;
    const QFileInfo info(path);
    if (!info.exists())
        return read;
    read.readFailed = true;
    // Only a regular file is opened: a pipe could block for ever.
    if (!info.isFile())
        return read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return read;
    read.readFailed = false;
    read.content = ParseHistory(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return read;
}

HistoryWrite AppendToHistory(const QString& path, const HistoryGame& game, MissingFolders folders,
                             std::chrono::milliseconds patience)
{
    if (path.isEmpty() || !IsValidLocalTime(game.ended))
        return HistoryWrite::Failed;
    // Where the folder could not be made, the append finds no file to open and fails.
    const FolderLock lock = LockFileFolder(path, folders, patience);
    return AppendLine(path, HistoryLine(game));
}

bool RewriteHistory(const QString& path, const std::vector<HistoryGame>& games, MissingFolders folders,
                    std::chrono::milliseconds patience)
{
    const FolderLock lock = LockFileFolder(path, folders, patience);
    return WriteGames(path, games, folders);
}

bool RemovePlayerFromHistory(const QString& path, std::string_view player, MissingFolders folders,
                             std::chrono::milliseconds patience)
{
    const FolderLock lock = LockFileFolder(path, folders, patience);
    const HistoryFileContent stored = ReadHistoryFile(path);
    if (stored.readFailed || stored.content.kind == HistoryFileKind::OtherVersion)
        return false;
    // Nothing to take out of no file: none is made.
    if (stored.content.kind == HistoryFileKind::Empty)
        return true;
    std::vector<HistoryGame> kept;
    kept.reserve(stored.content.games.size());
    for (const HistoryGame& game : stored.content.games)
        if (game.player != player)
            kept.push_back(game);
    return WriteGames(path, kept, folders);
}

std::string HistoryPlayerName(std::string_view cp1251Bytes)
{
    return FromCp1251(QByteArrayView(cp1251Bytes.data(), static_cast<qsizetype>(cp1251Bytes.size()))).toStdString();
}

} // namespace gemrow
