// A Windows profile file ("INI"): sections and keys found without regard to case, text in code page 1251.
#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace gemrow {

// What went wrong with a file; text is what the player is shown.
struct FileError {
    QString text;
};

// Lines are kept as raw bytes, so that everything the program does not write (other sections, other keys,
// comments, blank lines, odd bytes) goes back to the file exactly as it came.
class ProfileFile {
public:
    enum class Source { Missing, Loaded, Unreadable };

    // Never fails: a missing file, a directory or a file that cannot be read gives an empty profile, and
    // source() tells which, so that a later save does not replace a file whose content it never saw.
    static ProfileFile Load(const QString& path);
    // The profile in bytes as a file would hold them; counts as loaded.
    static ProfileFile Parse(const QByteArray& bytes);

    Source source() const { return m_source; }

    // Values are trimmed of blanks, and of one pair of matching quotes around them.
    // nullopt when the section or the key is missing; a present key may give an empty text.
    std::optional<QByteArray> ReadText(const QString& section, const QString& key) const;
    // Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; anything else gives def.
    std::int32_t ReadInteger(const QString& section, const QString& key, std::int32_t def) const;
    // An integer whose default is 1 or 0; any non-zero integer is true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // Replaces the first matching key's value, or adds the key at the end of its section, or the section
    // at the end of the file. Line breaks in the value become blanks; a value that would lose blanks or
    // quotes when read back is quoted.
    void WriteText(const QString& section, const QString& key, const QByteArray& value);
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    void WriteBool(const QString& section, const QString& key, bool value);

    QByteArray ToBytes() const;

    // Replaces the file at once (a temporary beside it, then a rename): on failure the old file is whole.
    // A file that exists but could not be loaded is not replaced: that would lose its content.
    [[nodiscard]] std::optional<FileError> Save(const QString& path,
                                                MissingFolders folders = MissingFolders::Fail) const;

    // The program's own file is a few hundred bytes. A larger one is read as empty and never replaced, so
    // that a huge or foreign file neither stalls the start nor is lost to a save.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

private:
    // Index of the first line of the first matching section's body and one past its last line.
    struct Range {
        qsizetype begin;
        qsizetype end;
    };
    std::optional<Range> FindSection(const QString& section) const;
    std::optional<qsizetype> FindKey(Range range, const QString& key) const;
    QByteArray NewLine(const QByteArray& text) const;

    Source m_source = Source::Missing;
    QList<QByteArray> m_lines; // without "\n"; a "\r" before it stays in the line
    bool m_finalNewLine = true;
    bool m_crlf = false;
};

} // namespace gemrow
