// Reading and writing the hall of fame file field by field.
#include "HallFile.h"

#include "RecordFields.h"

#include <QFile>
#include <QFileInfo>

namespace gemrow {

namespace {

// Each offset is the one before plus that field's size: 0 + 1 + 20 = 21, 21 + 4 = 25, and 25 + 8 =
// 33 is kHallRecordSize.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kPointsAt = 21;
constexpr std::size_t kTimeAt = 25;

} // namespace

QByteArray EncodeHallRecord(const THallEntry& entry)
{
    // Zeros first, so the bytes a short name leaves over do not vary.
    QByteArray record(kHallRecordSize, '\0');
    FieldWriter w(record.data());
    w.Text(kNameAt, entry.Name);
    w.I32(kPointsAt, entry.Points);
    w.F64(kTimeAt, entry.GameTime);
    return record;
}

THallEntry DecodeHallRecord(QByteArrayView record)
{
    // The view takes the full record size whatever the argument's own size, so a shorter record
    // would be read past its end.
    const FieldReader r(std::string_view(record.data(), kHallRecordSize));
    THallEntry entry;
    entry.Name = r.Text<PlayerNameText::kCapacity>(kNameAt);
    entry.Points = r.I32(kPointsAt);
    entry.GameTime = r.F64(kTimeAt);
    return entry;
}

HallFileContent ReadHallFile(const QString& path)
{
    HallFileContent content;
    const QFileInfo info(path);
    if (!info.exists())
        return content;
    // Set before the checks, so that the early returns below report a file that is there but
    // cannot be opened.
    content.status = HallFileStatus::OpenFailed;
    // Only a regular file is opened: a pipe could block for ever.
    if (!info.isFile())
        return content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray bytes = file.read(kHallFileSize);
    // A failed read gives fewer bytes too, so it ends here like a short file.
    if (bytes.size() < kHallFileSize) {
        content.status = HallFileStatus::ReadFailed;
        return content;
    }
    // Record i starts at i * 33; the last of the ten covers bytes 297 to 329.
    for (int i = 0; i < kHallRankedPlaces; ++i)
        content.records[i] = DecodeHallRecord(QByteArrayView(bytes).sliced(i * kHallRecordSize, kHallRecordSize));
    content.status = HallFileStatus::Loaded;
    return content;
}

bool WriteHallFile(const QString& path, const std::array<THallEntry, kHallSlotsWithNewcomer>& table,
                   MissingFolders folders)
{
    QByteArray bytes;
    bytes.reserve(kHallFileSize);
    // Slots of the table after the ranked places are not written.
    for (int i = 0; i < kHallRankedPlaces; ++i)
        bytes += EncodeHallRecord(table[i]);

    return ReplaceFileContents(path, bytes, folders);
}

} // namespace gemrow
