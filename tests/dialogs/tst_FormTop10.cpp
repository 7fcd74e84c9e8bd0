// The hall of fame dialog: loading every kind of file, the grid, Clear, writes that fail without loss, and two
// copies of the game writing one file.
#include "TFormTop10.h"

#include "Cp1251.h"
#include "DialogTestSupport.h"
#include "FileFaults.h"
#include "GameResult.h"
#include "HallFile.h"
#include "HallTable.h"
#include "QtFilePermissions.h"
#include "RecordingServices.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using namespace gemrow;

namespace {

// The table keeps a time as a fraction of a day, so 30 seconds become 30 / 86400. Finish divides
// the same way, which lets a recorded result be compared with an Entry for exact equality.
THallEntry Entry(const QString& name, std::int32_t points, double seconds)
{
    return {ToPlayerName(name), points, seconds / 86400.0};
}

// The file is nothing but records end to end, with no header or count. Ten entries make 330 bytes,
// 33 to a record.
QByteArray FileOf(const std::vector<THallEntry>& entries)
{
    QByteArray bytes;
    for (const THallEntry& entry : entries)
        bytes += EncodeHallRecord(entry);
    return bytes;
}

// Points fall by one and seconds rise by one per entry, so the list is already in rank order. The
// tenth has 100 - 9 = 91 points and 60 + 9 = 69 seconds, shown as 0:01:09.
std::vector<THallEntry> Ranked(int count)
{
    std::vector<THallEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(Entry(QStringLiteral("Игрок %1").arg(i + 1), 100 - i, 60 + i));
    return entries;
}

// What Clear must leave on disk, and the old file that a failed write must not harm.
QByteArray DefaultFile() { return FileOf(std::vector<THallEntry>(kHallRankedPlaces, DefaultHallEntry())); }

// A game ends as the result dialog records it.
void Finish(GameState& state, const QString& name, std::int32_t points, double seconds)
{
    // RecordResult is given just the state and the time, so the name and points must be in the
    // state before the call.
    state.PlayerName = ToPlayerName(name);
    state.Score = points;
    RecordResult(state, seconds / 86400.0);
}

// What the fixture puts at the path before it makes the dialog. Nothing leaves the path as it is,
// so a file written earlier by the test, or by another copy of the game, is still found there.
enum class Place { Nothing, File, Directory };

const QString kOpenFailed = QStringLiteral("Не удалось открыть файл с таблицей рекордов!");
const QString kWriteFailed = QStringLiteral("Не удалось записать таблицу рекордов в файл!");

} // namespace

// The tests arrange the path, build a Fixture, then compare the grid, the state, the services'
// log, the message texts and the bytes on disk. Boxes that should appear are announced with Expect
// before the step that raises them.
class TestFormTop10 : public test::DialogFileTest {
    Q_OBJECT

private:
    // One running copy of the game, with its own state and services. Several can share a path and
    // a message log, which is how two copies are played against each other.
    struct Fixture {
        Fixture(MessageBoxes& messages, const QString& path, Place place, const QByteArray& bytes = {})
            : services(state)
        {
            // The path has to be ready before the dialog exists, because creating the dialog loads
            // the table. The bytes matter for Place::File alone.
            if (place == Place::File)
                test::WriteAll(path, bytes);
            else if (place == Place::Directory)
                QDir().mkpath(path);
            dialog = std::make_unique<TFormTop10>(state, services, path, messages);
            // The dialog has not been shown yet, so its controls are asked for explicitly before
            // the grid is looked up.
            dialog->EnsureControls();
            grid = dialog->findChild<QTableWidget*>("StringGridTop10");
            // A failed QVERIFY would merely return from this constructor and leave the test
            // running with a null grid; qFatal stops the run.
            if (!grid)
                qFatal("no grid");
        }
        // Row numbers start at 0 and leave out the header, so Row(0) is first place, such as
        // "1|Игрок 1|100|0:01:00". A row of four empty cells gives "|||". Every cell must have an
        // item, as none is checked for null.
        QString Row(int row) const
        {
            QStringList cells;
            for (int col = 0; col < 4; ++col)
                cells << grid->item(row, col)->text();
            return cells.join('|');
        }
        // Gives null when there is no button of that name; the callers use the result unchecked.
        QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(name); }

        // Members are destroyed in reverse order, so the dialog goes before the services and the
        // state it was built on. Keep the state ahead of the services, which are constructed from
        // it.
        GameState state;
        test::RecordingServices services;
        std::unique_ptr<TFormTop10> dialog;
        QTableWidget* grid = nullptr;
    };

    QString Path() const { return m_dir->filePath("gemrow.hof"); }

private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of it.
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    // An empty message means that no box may appear. The place travels as an int and is cast back
    // in the test.
    void createLoadsTheFile_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row10");

        const QString incognito1 = QStringLiteral("1|Инкогнито|0|0:00:00");
        const QString incognito10 = QStringLiteral("10|Инкогнито|0|0:00:00");
        const QString readFailed = QStringLiteral("Ошибка чтения таблицы рекордов из файла!");
        const QByteArray ten = FileOf(Ranked(10));

        QTest::newRow("no file") << int(Place::Nothing) << QByteArray() << QString() << incognito1 << incognito10;
        // Something that is there but cannot be opened is reported, while a missing file is passed
        // over in silence. Both leave the default table.
        QTest::newRow("a directory") << int(Place::Directory) << QByteArray() << kOpenFailed << incognito1
                                     << incognito10;
        QTest::newRow("empty") << int(Place::File) << QByteArray() << readFailed << incognito1 << incognito10;
        // One byte short of ten records. The nine whole records are not kept either: every place
        // falls back to the default.
        QTest::newRow("329 bytes") << int(Place::File) << ten.left(329) << readFailed << incognito1 << incognito10;
        QTest::newRow("330 bytes") << int(Place::File) << ten << QString() << QStringLiteral("1|Игрок 1|100|0:01:00")
                                   << QStringLiteral("10|Игрок 10|91|0:01:09");
        // 330 + 33 + 37 = 400 bytes. The eleventh record has 999 points and would come first if it
        // were read, so an unchanged first row shows that whatever follows ten records is ignored.
        QTest::newRow("400 bytes") << int(Place::File) << ten + FileOf({Entry("Late", 999, 1)}) + QByteArray(37, 'x')
                                   << QString() << QStringLiteral("1|Игрок 1|100|0:01:00")
                                   << QStringLiteral("10|Игрок 10|91|0:01:09");

        std::vector<THallEntry> reversed = Ranked(10);
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("out of order") << int(Place::File) << FileOf(reversed) << QString()
                                      << QStringLiteral("1|Игрок 1|100|0:01:00")
                                      << QStringLiteral("10|Игрок 10|91|0:01:09");

        // A time that is no number shows as "?"; a time of a day and more shows its total hours.
        std::vector<THallEntry> odd = Ranked(10);
        odd[0].GameTime = std::numeric_limits<double>::quiet_NaN();
        // 86403 seconds are 24 * 3600 + 3, hence 24:00:03 rather than a clock that starts again at
        // zero.
        odd[9].GameTime = 86403 / 86400.0;
        QTest::newRow("odd times") << int(Place::File) << FileOf(odd) << QString() << QStringLiteral("1|Игрок 1|100|?")
                                   << QStringLiteral("10|Игрок 10|91|24:00:03");
        // Records that rank below an empty slot give way to the eleventh slot's default entry.
        const QString junk = FromCp1251(QByteArray(20, '\xA5')) + '|' + QString::number(qint32(0xA5A5A5A5)) + "|?";
        // The points read as a negative number, -1515870811, below the default entry's 0. The
        // default therefore takes first place, and a damaged record is still in tenth. Its length
        // byte says 165, yet the name shows 20 characters.
        QTest::newRow("random bytes") << int(Place::File) << QByteArray(330, '\xA5') << QString() << incognito1
                                      << "10|" + junk;
    }
    void createLoadsTheFile()
    {
        QFETCH(int, place);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, row1);
        QFETCH(QString, row10);

        const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
        // Set before the fixture is built, since the box appears while the dialog is being
        // created.
        messages->Expect(message.isEmpty() ? QStringList() : QStringList{test::ErrorBox(message)});
        Fixture f(*messages, Path(), static_cast<Place>(place), bytes);
        QCOMPARE(messages->texts, expected);
        if (!message.isEmpty())
            QCOMPARE(messages->captions, QStringList{QStringLiteral("Gemrow - Ошибка")});
        QCOMPARE(f.Row(0), row1);
        QCOMPARE(f.Row(9), row10);
        // The eleventh row is there for a newcomer's slot and stays blank.
        QCOMPARE(f.Row(10), QStringLiteral("|||"));
        QCOMPARE(f.state.HallPlace, kHallSlotsWithNewcomer);
        // Even a file that had to be sorted does not count as changed; otherwise the next refresh
        // would write it.
        QVERIFY(!f.state.HallDirty);
        QCOMPARE(f.services.Calls("UpdateScoreLabels").size(), std::size_t(1));
        // Loading never writes, not even to put the records in order.
        if (place == int(Place::File))
            QCOMPARE(test::ReadAll(Path()), bytes);
        else
            QVERIFY(!QFileInfo(Path()).isFile());
    }

    void damagedRecordsStayWithinTheirFields()
    {
        std::vector<THallEntry> odd = Ranked(10);
        QByteArray bytes = FileOf(odd);
        // The first byte of a record is the name's length and the next 20 are its characters. A
        // length of 255 must be cut to 20, or the name would run on into the points and the time.
        bytes[0] = '\xFF';
        bytes.replace(1, 20, QByteArray(20, 'L'));
        Fixture f(*messages, Path(), Place::File, bytes);
        QCOMPARE(f.grid->item(0, 1)->text(), QString(20, 'L'));
        QCOMPARE(f.state.HallOfFame[0].Name.length, 20);
    }

    // Run again without root's capabilities, where the file's mode binds as it binds a player.
    void aReadOnlyFileIsRead()
    {
        // True means the checks are left to the other run, so this one ends here.
        if (test::RerunFunctionWherePermissionsBind())
            return;
        const QByteArray bytes = FileOf(Ranked(10));
        QVERIFY(test::WriteAll(Path(), bytes));
        QVERIFY(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Place::Nothing, because the read-only file is already in place and must not be written
        // again.
        Fixture f(*messages, Path(), Place::Nothing);
        QVERIFY(messages->texts.isEmpty());
        QCOMPARE(f.Row(0), QStringLiteral("1|Игрок 1|100|0:01:00"));
    }

    void gridShowsTheTenAndMarksTheNewestPlace()
    {
        Fixture f(*messages, Path(), Place::File, FileOf(Ranked(10)));
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Рекорды Gemrow"));
        QCOMPARE(f.dialog->size(), QSize(301, 329));
        QCOMPARE(f.grid->geometry(), QRect(6, 8, 288, 278));
        QCOMPARE(f.grid->columnCount(), 4);
        QCOMPARE(f.grid->rowCount() + 1, 12); // with the header row
        QStringList headers;
        for (int col = 0; col < 4; ++col)
            headers << f.grid->horizontalHeaderItem(col)->text();
        QCOMPARE(headers, (QStringList{"Место", "Имя", "Очки", "Время"}));
        QVERIFY(!f.grid->isEnabled());
        QCOMPARE(f.grid->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(f.grid->font().pixelSize(), 13);
        QCOMPARE(f.Button("ButtonOk")->geometry(), QRect(8, 296, 75, 25));
        QCOMPARE(f.Button("ButtonOk")->text(), QStringLiteral("OK"));
        QVERIFY(f.Button("ButtonOk")->isDefault());
        QCOMPARE(f.Button("ButtonClear")->geometry(), QRect(217, 296, 75, 25));
        QCOMPARE(f.Button("ButtonClear")->text(), QStringLiteral("Очистить"));

        // HallPlace counts from 1 and grid rows from 0, so place 3 marks row 2. It is set before
        // show, which is when the marked cell is chosen.
        f.state.HallPlace = 3;
        f.dialog->show();
        QCOMPARE(f.grid->currentRow(), 2);
        QCOMPARE(f.grid->currentColumn(), 0);

        // The cells have the widths and the height they were given, the grid lines between them, and the
        // header and ten rows fill the grid: the eleventh row stays out of sight even when it is current.
        const int widths[] = {50, 101, 60, 70};
        for (int col = 0; col < 4; ++col)
            QCOMPARE(f.grid->visualItemRect(f.grid->item(0, col)).width(), widths[col]);
        QCOMPARE(f.grid->visualItemRect(f.grid->item(0, 0)).height(), 24);
        const QRect viewport = f.grid->viewport()->rect();
        QVERIFY(viewport.contains(f.grid->visualItemRect(f.grid->item(9, 3)).topLeft()));
        QVERIFY(!viewport.intersects(f.grid->visualItemRect(f.grid->item(10, 0))));
        f.dialog->hide();
        f.state.HallPlace = kHallSlotsWithNewcomer;
        f.dialog->show();
        QCOMPARE(f.grid->currentRow(), 10);
        QVERIFY(!viewport.intersects(f.grid->visualItemRect(f.grid->item(10, 0))));
        // Making the hidden eleventh row current must not scroll the table: first place is still
        // at the top.
        QCOMPARE(f.grid->rowAt(0), 0);

        // Enter reaches OK as the default button and closes the dialog.
        QTest::keyClick(f.dialog.get(), Qt::Key_Return);
        QVERIFY(!f.dialog->isVisible());
    }

    void clearWritesTenDefaultRecords()
    {
        Fixture f(*messages, Path(), Place::File, FileOf(Ranked(10)));
        f.state.HallPlace = 4;
        f.dialog->show();
        // Drops the calls made while creating and showing, so the log checked below holds those of
        // Clear alone.
        f.services.ClearLog();
        QTest::mouseClick(f.Button("ButtonClear"), Qt::LeftButton);
        QCOMPARE(test::ReadAll(Path()), DefaultFile());
        QVERIFY(!f.state.HallDirty);
        QCOMPARE(f.state.HallPlace, kHallSlotsWithNewcomer);
        QCOMPARE(f.Row(0), QStringLiteral("1|Инкогнито|0|0:00:00"));
        QCOMPARE(f.services.log, std::vector<std::string>{"UpdateScoreLabels"});
        QCOMPARE(f.grid->currentRow(), 3); // Clear leaves the marked cell where it was
        QVERIFY(f.dialog->isVisible());
        QVERIFY(messages->texts.isEmpty());
    }

    void refreshWritesOnlyAChangedTable()
    {
        Fixture f(*messages, Path(), Place::Nothing);
        // Nothing has changed since loading, so not even a default file is created.
        f.dialog->RefreshHallOfFame();
        QVERIFY(!QFile::exists(Path()));

        Finish(f.state, "Ann", 5, 30);
        // 5 points beat the 0 of the default entries.
        QCOMPARE(f.state.HallPlace, 1);
        f.dialog->show();
        QVERIFY(!f.state.HallDirty);
        // HallUnwritten holds results that have not reached the file, and a successful write
        // empties it.
        QVERIFY(f.state.HallUnwritten.empty());
        std::vector<THallEntry> expected{Entry("Ann", 5, 30)};
        expected.resize(10, DefaultHallEntry());
        QCOMPARE(test::ReadAll(Path()), FileOf(expected));
        QCOMPARE(f.grid->currentRow(), 0);
    }

    // Two copies of the game start before either has written; the first ends a game, then the second does.
    void twoCopiesKeepEachOthersResults_data()
    {
        QTest::addColumn<QString>("left"); // what the second finds in the file's place when it writes
        QTest::addColumn<QStringList>("rows");
        // The row of the second copy's result, counted from 0; its HallPlace is one more.
        QTest::addColumn<int>("marked");

        const QString first = QStringLiteral("1|Первый|100|0:05:00");
        QTest::newRow("the first copy's table") << "table"
                                                << QStringList{first, QStringLiteral("2|Второй|50|0:05:00")} << 1;
        QTest::newRow("a damaged file") << "damaged" << QStringList{QStringLiteral("1|Второй|50|0:05:00")} << 0;
        QTest::newRow("no file") << "gone" << QStringList{QStringLiteral("1|Второй|50|0:05:00")} << 0;
    }
    void twoCopiesKeepEachOthersResults()
    {
        QFETCH(QString, left);
        QFETCH(QStringList, rows);
        QFETCH(int, marked);

        Fixture first(*messages, Path(), Place::Nothing);
        // Made before the first copy writes, so this one has loaded defaults and can learn of the
        // other result only by reading the file again when it writes.
        Fixture second(*messages, Path(), Place::Nothing);
        // Showing the dialog writes the result; hiding it afterwards lets a later show do so
        // again.
        const auto finish = [](Fixture& copy, const QString& name, std::int32_t points) {
            Finish(copy.state, name, points, 5 * 60);
            copy.dialog->show();
            copy.dialog->hide();
        };
        finish(first, QStringLiteral("Первый"), 100);
        // The swap comes between the two writes. 100 bytes are fewer than the 330 of a table, so
        // the file cannot be read.
        if (left == "damaged")
            QVERIFY(test::WriteAll(Path(), QByteArray(100, '\x7F')));
        else if (left == "gone")
            QVERIFY(QFile::remove(Path()));
        second.services.ClearLog();
        finish(second, QStringLiteral("Второй"), 50);

        // A file that cannot be read again is no news to the player: the second copy writes its own table.
        QVERIFY(messages->texts.isEmpty()); // from either copy: both report into the one log
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(second.Row(row), rows[row]);
        QCOMPARE(second.Row(rows.size()), QString::number(rows.size() + 1) + QStringLiteral("|Инкогнито|0|0:00:00"));
        QCOMPARE(second.grid->currentRow(), marked);
        QCOMPARE(second.state.HallPlace, marked + 1);
        QCOMPARE(second.services.log, std::vector<std::string>{"UpdateScoreLabels"});
        std::vector<THallEntry> written;
        for (int i = 0; i < kHallRankedPlaces; ++i)
            written.push_back(second.state.HallOfFame[i]);
        // The file must match the merged table in memory, not just the second copy's own result.
        QCOMPARE(test::ReadAll(Path()), FileOf(written));
    }

    void failedWriteKeepsTableAndOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a directory in the file's place") << "directory";
        QTest::newRow("no such folder") << "folder";
        QTest::newRow("disk full") << "full";
    }
    void failedWriteKeepsTableAndOldFile()
    {
        QFETCH(QString, how);
        // The folder "gone" is not created. Loading sees simply a missing file and says nothing,
        // and the trouble first shows when writing.
        const QString path = how == "folder" ? m_dir->filePath("gone/gemrow.hof") : Path();
        const QByteArray old = DefaultFile();
        // A directory in the file's place cannot be opened either.
        const QStringList atCreation = how == "directory" ? QStringList{kOpenFailed} : QStringList();
        QStringList boxes;
        for (const QString& text : atCreation + QStringList{kWriteFailed})
            boxes << test::ErrorBox(text);
        messages->Expect(boxes);
        const Place place = how == "directory" ? Place::Directory : how == "full" ? Place::File : Place::Nothing;
        Fixture f(*messages, path, place, old);
        QCOMPARE(messages->texts, atCreation);
        f.services.ClearLog();

        Finish(f.state, "Ann", 5, 30);
        {
            // The limit lasts until the end of this block, so that the checks after it run without
            // it. At 100 bytes the 330-byte table cannot be written whole.
            std::optional<test::FileSizeLimit> full;
            if (how == "full")
                full.emplace(100);
            f.dialog->RefreshHallOfFame();
        }
        QCOMPARE(messages->texts, atCreation + QStringList{kWriteFailed});
        // The flag is cleared although the write failed, which is what keeps the next refresh from
        // trying again and repeating the box. The result itself is kept in HallUnwritten.
        QVERIFY(!f.state.HallDirty);
        QCOMPARE(f.state.HallUnwritten, std::vector<THallEntry>{Entry("Ann", 5, 30)}); // it waits for a write
        QCOMPARE(f.state.HallOfFame[0], Entry("Ann", 5, 30));
        QCOMPARE(f.Row(0), QStringLiteral("1|Ann|5|0:00:30"));
        QCOMPARE(f.services.log, std::vector<std::string>{"UpdateScoreLabels"});
        // The old records must survive in full, with no part of the new table over them.
        if (how == "full")
            QCOMPARE(test::ReadAll(Path()), old);

        // Not retried until the next change.
        f.dialog->RefreshHallOfFame();
        QCOMPARE(messages->texts.size(), atCreation.size() + 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included here,
// after the class.
QTEST_MAIN(TestFormTop10)
#include "tst_FormTop10.moc"
