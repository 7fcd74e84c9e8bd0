// Reading and writing the hall of fame file field by field.
#include "HallFile.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace gemrow {

namespace {

// Converts the ranked hall of fame places to fixed-size records and back. ReadHallFile sorts out
// each kind of failure before it decodes, so its records are filled only when the status is
// Loaded. WriteHallFile encodes the places into one buffer and passes it on to replace the file as
// a whole. Both directions use the offsets below, so changing one changes the file format.
constexpr int kNameOffset = 0;
constexpr int kPointsOffset = 21;
constexpr int kTimeOffset = 25;

} // namespace

QByteArray EncodeHallRecord(const THallEntry& entry)
{
    // Zero filling keeps the bytes behind a short name defined: a three-byte name puts 3 in byte
    // 0, its text in bytes 1 to 3, and leaves 4 to 20 zero.
    QByteArray record(kHallRecordSize, '\0');
    char* out = record.data();
    const std::string_view name = entry.Name.View();
    out[kNameOffset] = static_cast<char>(name.size());
    std::memcpy(out + kNameOffset + 1, name.data(), name.size());
    qToLittleEndian<std::int32_t>(entry.Points, out + kPointsOffset);
    qToLittleEndian<std::uint64_t>(std::bit_cast<std::uint64_t>(entry.GameTime), out + kTimeOffset);
    return record;
}

THallEntry DecodeHallRecord(QByteArrayView record)
{
    const char* in = record.data();
    THallEntry entry;
    // The length byte is read as unsigned and cut to the capacity, so a damaged 200 cannot pull
    // the points and time into the name.
    const auto length = std::min<std::size_t>(static_cast<std::uint8_t>(in[kNameOffset]), PlayerNameText::kCapacity);
    entry.Name = PlayerNameText::FromBytes(std::string_view(in + kNameOffset + 1, length));
    entry.Points = qFromLittleEndian<std::int32_t>(in + kPointsOffset);
    entry.GameTime = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(in + kTimeOffset));
    return entry;
}

HallFileContent ReadHallFile(const QString& path)
{
    HallFileContent content;
    const QFileInfo info(path);
    // A missing file keeps the initial status, apart from one that exists but cannot be opened.
    if (!info.exists())
        return content;
    content.status = HallFileStatus::OpenFailed;
    // Only a regular file is opened: a pipe could block for ever.
    if (!info.isFile())
        return content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray bytes = file.read(kHallFileSize);
    if (bytes.size() < kHallFileSize) {
        content.status = HallFileStatus::ReadFailed;
        return content;
    }
    for (int i = 0; i < kHallSize; ++i)
        content.records[i] = DecodeHallRecord(QByteArrayView(bytes).sliced(i * kHallRecordSize, kHallRecordSize));
    content.status = HallFileStatus::Loaded;
    return content;
}

bool WriteHallFile(const QString& path, const std::array<THallEntry, kHallSlots>& table)
{
    // Only the first kHallSize slots are written; the table may hold more.
    QByteArray bytes;
    bytes.reserve(kHallFileSize);
    for (int i = 0; i < kHallSize; ++i)
        bytes += EncodeHallRecord(table[i]);

    return ReplaceFileContents(path, bytes);
}

QString HallOpenFailedMessage() { return QStringLiteral("Не удалось открыть файл с таблицей рекордов!"); }
QString HallReadFailedMessage() { return QStringLiteral("Ошибка чтения таблицы рекордов из файла!"); }
QString HallWriteFailedMessage() { return QStringLiteral("Не удалось записать таблицу рекордов в файл!"); }

} // namespace gemrow
