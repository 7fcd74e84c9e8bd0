// One table of read faults over the three readers of the player's files (the settings, the hall of fame, a
// saved game): each row a way a file can be missing, damaged or no file at all, with what each reader gives.
#include "FileFaults.h"
#include "FilePermissions.h"
#include "HallMessages.h"
#include "SampleGames.h"
#include "SavedGameMessages.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gemrow::read_faults {
namespace {

// What the player is given: the file's content, the defaults without a word, or a message box's text.
const std::string kLoaded = "the file's content";
const std::string kDefaults = "the defaults, silently";
const std::string kHallOpenFailed = "Не удалось открыть файл с таблицей рекордов!";
const std::string kHallReadFailed = "Ошибка чтения таблицы рекордов из файла!";
const std::string kGameOpenFailed = "Не удалось открыть файл с сохраненной игрой!";
const std::string kGameReadFailed = "Ошибка чтения сохраненной игры из файла!";
const std::string kGameWrongVersion = "Версия сохраненной игры не соответствует версии программы!";

struct Reader {
    const char* name;
    QByteArray whole; // a file as the game writes it, whose content is not the defaults
    // Files cut before the reader can take anything from them.
    std::vector<std::pair<const char*, QByteArray>> shortFiles;
    QByteArray oversized; // longer than the reader takes
    // What the player is given from the file at a path.
    std::function<std::string(const QString&)> read;
};

struct Flags {
    bool showNextColors, showNextOnField;
    bool soundDelete, soundSelect, soundMove, soundStop, soundResult, animateDelete, animateMove;
    bool showMarks = false;
    friend bool operator==(const Flags&, const Flags&) = default;
};

Reader Settings()
{
    const QByteArray whole = "[Player]\nName=Bob\n\n[Next]\nShowNext=1\n\n[Sound]\nDelete=1\nSelect=1\nMove=0\n"
                             "Stop=1\nResult=1\n\n[Animation]\nDelete=1\nMove=1\n\n[Board]\nMarks=1\n";
    return {"settings",
            whole,
            {{"cut inside its first line", whole.left(5)}, {"cut before the first key's equals sign", whole.left(13)}},
            whole + QByteArray(64 * 1024, ';'), // one long comment line past the 64 KiB a settings file may hold
            [](const QString& path) {
                // As the main window has it when the settings are read: both preview flags on, the rest off.
                GameState state;
                state.PlayerName = PlayerNameText::FromBytes("stale");
                state.ShowNextColors = state.ShowNextOnField = true;
                ReadSettings(path, state);
                const std::string name(state.PlayerName.View());
                const Flags flags{state.ShowNextColors, state.ShowNextOnField, state.SoundDelete,
                                  state.SoundSelect,    state.SoundMove,       state.SoundStop,
                                  state.SoundResult,    state.AnimateDelete,   state.AnimateMove,
                                  state.ShowMarks};
                if (name == "\xC8\xED\xEA\xEE\xE3\xED\xE8\xF2\xEE" // "Инкогнито" in code page 1251
                    && flags == Flags{true, true, true, true, true, true, true, true, true})
                    return kDefaults;
                if (name == "Bob" && flags == Flags{true, false, true, true, false, true, true, true, true, true})
                    return kLoaded;
                return "other settings, the name " + name;
            }};
}

std::array<THallEntry, kHallRankedPlaces> HallRecords()
{
    std::array<THallEntry, kHallRankedPlaces> records;
    for (int i = 0; i < kHallRankedPlaces; ++i)
        records[i] = THallEntry{test::Name(QStringLiteral("Игрок %1").arg(i + 1)), 1000 - i, i / 86400.0};
    return records;
}

Reader HallOfFame()
{
    QByteArray whole;
    for (const THallEntry& entry : HallRecords())
        whole += EncodeHallRecord(entry);
    return {"hall of fame",
            whole,
            {{"one record", whole.left(33)}, {"329 bytes", whole.left(329)}},
            whole + QByteArray(70, '\x7F'), // 400 bytes
            [](const QString& path) -> std::string {
                // The hall of fame dialog shows one message for each failure.
                const HallFileContent content = ReadHallFile(path);
                if (content.status == HallFileStatus::Loaded)
                    return content.records == HallRecords() ? kLoaded : "other records";
                const std::optional<QString> message = HallReadMessage(content.status);
                return message ? message->toStdString() : kDefaults;
            }};
}

Reader SavedGame()
{
    const QByteArray whole = EncodeSavedGame(test::SampleGame());
    return {"saved game",
            whole,
            {{"393 bytes", whole.first(393)}, {"the version bytes only", whole.first(2)}},
            whole + QByteArray(6, '\xFF'), // 400 bytes
            [](const QString& path) -> std::string {
                // The messages as the Load command shows them; the window tests see it do so.
                const SavedGameRead read = ReadSavedGameFile(path);
                if (const std::optional<QString> refusal = SavedGameReadMessage(read.fault))
                    return refusal->toStdString();
                return read.game == test::SampleGame() ? kLoaded : "another game";
            }};
}

// What stands at the name the reader is given.
enum class Place {
    Missing,    // nothing
    NoName,     // the name is empty
    File,       // a file holding Content
    Huge,       // the whole file, grown sparse to 4 GiB
    ReadOnly,   // the whole file, mode 0444
    Unreadable, // the whole file, mode 0000
    Directory,
    Fifo,
    Device, // /dev/zero
};
enum class Content { Empty, Short, Whole, Oversized };

struct Row {
    const char* name;
    Place place;
    Content content;
    std::string settings, hall, savedGame;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// Settings are never refused: every fault gives the defaults without a word. The hall of fame says nothing
// of a missing file. A name that is no file is the saved game's open failure (no file of that name: the
// game's own choice). Read-only files are opened for reading only, so they load.
const Row kRows[] = {
    // row                 place               content             settings    hall of fame     saved game
    {"missing",            Place::Missing,     Content::Empty,     kDefaults, kDefaults,       kGameOpenFailed},
    {"no name",            Place::NoName,      Content::Empty,     kDefaults, kDefaults,       kGameOpenFailed},
    {"empty",              Place::File,        Content::Empty,     kDefaults, kHallReadFailed, kGameReadFailed},
    {"short",              Place::File,        Content::Short,     kDefaults, kHallReadFailed, kGameReadFailed},
    {"whole",              Place::File,        Content::Whole,     kLoaded,   kLoaded,         kLoaded},
    {"oversized",          Place::File,        Content::Oversized, kDefaults, kLoaded,         kLoaded},
    {"huge",               Place::Huge,        Content::Whole,     kDefaults, kLoaded,         kLoaded},
    {"read-only",          Place::ReadOnly,    Content::Whole,     kLoaded,   kLoaded,         kLoaded},
    {"unreadable",         Place::Unreadable,  Content::Whole,     kDefaults, kHallOpenFailed, kGameOpenFailed},
    {"directory",          Place::Directory,   Content::Empty,     kDefaults, kHallOpenFailed, kGameOpenFailed},
    {"FIFO",               Place::Fifo,        Content::Empty,     kDefaults, kHallOpenFailed, kGameOpenFailed},
    {"device",             Place::Device,      Content::Empty,     kDefaults, kHallOpenFailed, kGameOpenFailed},
};

// While alive, watches a pipe for a reader that opened it. Such a reader would wait for ever for a writer to
// come, so the watch becomes that writer for a moment, which lets the reader see the end of its input and
// the case fail instead of hanging.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : m_path(QFile::encodeName(path)), m_thread([this] { Watch(); }) {}
    ~PipeWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool Opened() const { return m_opened; }

private:
    void Watch()
    {
        while (!m_stop) {
            // Opening a pipe to write without waiting succeeds only while someone has it open to read.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread; // last: it starts watching once the rest is made
};

class ReadFaults : public testing::TestWithParam<Row> {
protected:
    // Puts the row's place at a fresh name and says what the reader gives from it.
    std::string Read(const Reader& reader, const QByteArray& content)
    {
        const QTemporaryDir dir;
        EXPECT_TRUE(dir.isValid());
        QString path = dir.filePath(QStringLiteral("file"));
        const QByteArray name = QFile::encodeName(path);
        switch (GetParam().place) {
        case Place::Missing: break;
        case Place::NoName: path.clear(); break;
        case Place::File: EXPECT_TRUE(test::WriteAll(path, content)); break;
        case Place::Huge: {
            EXPECT_TRUE(test::WriteAll(path, content));
            QFile file(path);
            EXPECT_TRUE(file.resize(qint64{4} << 30)); // sparse: no disk is used
            break;
        }
        case Place::ReadOnly:
            EXPECT_TRUE(test::WriteAll(path, content));
            EXPECT_EQ(::chmod(name.constData(), 0444), 0);
            break;
        case Place::Unreadable:
            EXPECT_TRUE(test::WriteAll(path, content));
            EXPECT_EQ(::chmod(name.constData(), 0), 0);
            break;
        case Place::Directory: EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("file"))); break;
        case Place::Fifo: {
            EXPECT_EQ(::mkfifo(name.constData(), 0600), 0);
            const PipeWatch watch(path);
            const std::string got = reader.read(path);
            EXPECT_FALSE(watch.Opened()) << reader.name << ": the reader opened the pipe and would wait for a writer";
            return got;
        }
        case Place::Device: path = QStringLiteral("/dev/zero"); break;
        }
        return reader.read(path);
    }
};

TEST_P(ReadFaults, EachReaderGivesWhatTheRulesSay)
{
    const Row& row = GetParam();
    // A mode binds root only without the capabilities that override it: as root, these rows run again there,
    // and the read-only row is more than the whole file's again.
    if ((row.place == Place::Unreadable || row.place == Place::ReadOnly) && test::RerunWherePermissionsBind())
        return;
    const Reader readers[] = {Settings(), HallOfFame(), SavedGame()};
    const std::string* expected[] = {&row.settings, &row.hall, &row.savedGame};
    for (std::size_t i = 0; i < std::size(readers); ++i) {
        const Reader& reader = readers[i];
        switch (row.content) {
        case Content::Empty: EXPECT_EQ(Read(reader, QByteArray()), *expected[i]) << reader.name; break;
        case Content::Whole: EXPECT_EQ(Read(reader, reader.whole), *expected[i]) << reader.name; break;
        case Content::Oversized: EXPECT_EQ(Read(reader, reader.oversized), *expected[i]) << reader.name; break;
        case Content::Short:
            for (const auto& [what, bytes] : reader.shortFiles)
                EXPECT_EQ(Read(reader, bytes), *expected[i]) << reader.name << ", " << what;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadFaults, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace gemrow::read_faults
