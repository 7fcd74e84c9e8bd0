// Reading and rewriting profile files line by line.
#include "ProfileFile.h"

#include "AtomicFile.h"
#include "Cp1251.h"
#include "SettingsMessages.h"

#include <QFile>
#include <QFileInfo>

namespace gemrow {

namespace {

// Keeps a profile as a list of raw lines and finds everything by scanning those lines anew on each
// call, so no index can go stale after an insertion. Load hands the file's bytes to Parse; a read
// then goes from FindSection to FindKey to Unquote, and the integer and flag readers build on that
// text. A write takes the same path, then replaces one line or inserts a new one. ToBytes joins
// the lines again for Save, which depends on the source state set by Load or Parse.
bool IsQuote(char c) { return c == '"' || c == '\''; }

bool IsComment(const QByteArray& trimmed) { return trimmed.startsWith(';'); }

// The section name of a header line, or nullopt for any other line.
std::optional<QString> HeaderName(const QByteArray& line)
{
    // Blanks may stand before the bracket and inside it, and text after the first "]" is ignored:
    // "  [ Main ] x" gives "Main". Without a "]" the whole rest of the line is the name.
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    const QByteArray name = trimmed.mid(1, close < 0 ? -1 : close - 1);
    return FromCp1251(name.trimmed());
}

// The position of the "=" of a key line, or -1 for blanks, comments, headers and lines without one.
qsizetype EqualsOf(const QByteArray& line)
{
    // The trimmed copy only classifies the line. The position returned counts in the untrimmed
    // line, because callers cut that line at it.
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed) || trimmed.startsWith('['))
        return -1;
    return line.indexOf('=');
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Takes off one pair only, and only when both ends are the same quote character. The size test
// keeps a lone quote from counting as both ends.
QByteArray Unquote(QByteArray value)
{
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Quotes a value that Unquote or the trimming would otherwise change, so that it reads back the same.
QByteArray Quote(QByteArray value)
{
    // A line break left in the value would split it into two lines at the next load.
    value.replace('\r', ' ').replace('\n', ' ');
    const bool losesBlanks = value.trimmed().size() != value.size();
    // A value already in quotes gets a second pair: "a" is stored as ""a"", and Unquote takes off
    // just the outer one.
    const bool looksQuoted = value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
    if (losesBlanks || looksQuoted)
        return '"' + value + '"';
    return value;
}

// Gives nullopt for no digits, a foreign character or a value over 32 bits. Leading zeros are
// harmless, since the value is tested and not the digit count.
std::optional<std::uint32_t> ParseHex(QByteArrayView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(QByteArrayView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // One more than the largest int32 is let through here because "-2147483648" needs it; the
        // test after the sign is applied turns down "2147483648".
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A sign is accepted only by the decimal branch: "-0x10" goes to ParseDecimal and fails at the
// "x", while "$1F" gives 31.
std::optional<std::int32_t> ParseInteger(QByteArrayView text)
{
    std::optional<std::uint32_t> bits;
    if (text.startsWith('$'))
        bits = ParseHex(text.sliced(1));
    else if (text.startsWith("0x") || text.startsWith("0X"))
        bits = ParseHex(text.sliced(2));
    else
        return ParseDecimal(text);
    if (!bits)
        return std::nullopt;
    return static_cast<std::int32_t>(*bits); // all 32 bits, as two's complement
}

} // namespace

ProfileFile ProfileFile::Load(const QString& path)
{
    ProfileFile profile;
    const QFileInfo info(path);
    if (!info.exists())
        return profile;
    // Set before the checks, so that each early return below reports a file that exists but was
    // not read.
    profile.m_source = Source::Unreadable;
    // Only a regular file is read: a directory gives nothing, and a pipe could block for ever.
    if (!info.isFile() || info.size() > kMaxFileSize)
        return profile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return profile;
    // Asking for one byte over the limit reveals a file that has grown since its size was taken.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileSize)
        return profile;

    return Parse(bytes);
}

ProfileFile ProfileFile::Parse(const QByteArray& bytes)
{
    ProfileFile profile;
    profile.m_source = Source::Loaded;
    if (bytes.isEmpty())
        return profile;
    profile.m_lines = bytes.split('\n');
    profile.m_finalNewLine = bytes.endsWith('\n');
    // Splitting "a\n" gives "a" and an empty piece after the break. That piece is no line, so it
    // is dropped and the flag remembers the break.
    if (profile.m_finalNewLine)
        profile.m_lines.removeLast();
    // The first line alone decides the ending given to added lines; existing lines keep their own.
    profile.m_crlf = profile.m_lines.front().endsWith('\r');
    return profile;
}

// The body runs to the next header of whatever name, or to the end of the file. A later section of
// the same name is not looked at.
std::optional<ProfileFile::Range> ProfileFile::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i]);
        if (!name || !SameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && !HeaderName(m_lines[end]))
            ++end;
        return Range{i + 1, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> ProfileFile::FindKey(Range range, const QString& key) const
{
    for (qsizetype i = range.begin; i < range.end; ++i) {
        const qsizetype eq = EqualsOf(m_lines[i]);
        if (eq >= 0 && SameName(FromCp1251(m_lines[i].left(eq).trimmed()), key))
            return i;
    }
    return std::nullopt;
}

std::optional<QByteArray> ProfileFile::ReadText(const QString& section, const QString& key) const
{
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    const auto line = FindKey(*range, key);
    if (!line)
        return std::nullopt;
    const QByteArray& text = m_lines[*line];
    // Trimming also removes the "\r" kept in the line. It comes before Unquote, so blanks inside
    // the quotes survive.
    return Unquote(text.mid(EqualsOf(text) + 1).trimmed());
}

std::int32_t ProfileFile::ReadInteger(const QString& section, const QString& key, std::int32_t def) const
{
    const auto text = ReadText(section, key);
    if (!text)
        return def;
    return ParseInteger(*text).value_or(def);
}

bool ProfileFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

// Adds only the "\r" part of a line ending; the "\n" comes from ToBytes.
QByteArray ProfileFile::NewLine(const QByteArray& text) const
{
    return m_crlf ? text + '\r' : text;
}

void ProfileFile::WriteText(const QString& section, const QString& key, const QByteArray& value)
{
    const QByteArray quoted = Quote(value);
    // The last line may now be a new one, so ToBytes has to end it with a break even if the loaded
    // file had none.
    m_finalNewLine = true;
    const auto range = FindSection(section);
    if (!range) {
        // A blank line sets the new section off from the text above, unless the file is empty or
        // already ends in one.
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(NewLine({}));
        m_lines.append(NewLine('[' + ToCp1251(section) + ']'));
        m_lines.append(NewLine(ToCp1251(key) + '=' + quoted));
        return;
    }
    if (const auto line = FindKey(*range, key)) {
        // The key keeps its spelling; only the value changes.
        QByteArray& text = m_lines[*line];
        // Cutting the line after "=" drops its "\r", so it is put back according to this line's
        // own ending, not the file's.
        const bool cr = text.endsWith('\r');
        text = text.left(EqualsOf(text) + 1) + quoted;
        if (cr)
            text += '\r';
        return;
    }
    // After the section's last non-blank line, so blank lines stay before the next header.
    qsizetype at = range->begin;
    // With a body of "A=1" and a blank line, the new key lands between the two. In an empty
    // section it goes directly under the header.
    for (qsizetype i = range->begin; i < range->end; ++i)
        if (!m_lines[i].trimmed().isEmpty())
            at = i + 1;
    m_lines.insert(at, NewLine(ToCp1251(key) + '=' + quoted));
}

void ProfileFile::WriteInteger(const QString& section, const QString& key, std::int32_t value)
{
    WriteText(section, key, QByteArray::number(value));
}

void ProfileFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

QByteArray ProfileFile::ToBytes() const
{
    QByteArray bytes = m_lines.join('\n');
    if (m_finalNewLine && !m_lines.isEmpty())
        bytes += '\n';
    return bytes;
}

std::optional<FileError> ProfileFile::Save(const QString& path, MissingFolders folders) const
{
    const FileError failed{UnableToWriteMessage(path)};
    // A missing file passes this test, so the first save can create it.
    if (m_source == Source::Unreadable)
        return failed;
    if (!ReplaceFileContents(path, ToBytes(), folders))
        return failed;
    return std::nullopt;
}

} // namespace gemrow
