// Conversion to and from code page 1251.
#include "Cp1251.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace gemrow {

namespace {

constexpr const char* kCodePage = "windows-1251";

// A single-byte code page: both directions are tables, built once from Qt's converter, so reading a settings
// file does not open a converter per line.
struct CodePageTables {
    bool valid = false;
    char16_t toUnicode[256] = {};
    QHash<char16_t, char> fromUnicode;
};

const CodePageTables& Tables()
{
    static const CodePageTables tables = [] {
        CodePageTables t;
        QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
        t.valid = decoder.isValid() && QStringEncoder(kCodePage).isValid();
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString one = t.valid ? decoder.decode(QByteArrayView(&c, 1)) : QString(QChar(byte));
            t.toUnicode[byte] = one.size() == 1 ? one[0].unicode() : char16_t(QChar::ReplacementCharacter);
            // A byte the code page leaves undefined decodes to the replacement character; nothing maps back to it.
            if (t.toUnicode[byte] != QChar::ReplacementCharacter)
                t.fromUnicode.insert(t.toUnicode[byte], c);
        }
        return t;
    }();
    return tables;
}

} // namespace

bool Cp1251Available()
{
    return Tables().valid;
}

QByteArray ToCp1251(const QString& text)
{
    const CodePageTables& tables = Tables();
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (const uint cp : codePoints) {
        const auto found = cp <= 0xFFFF ? tables.fromUnicode.constFind(char16_t(cp)) : tables.fromUnicode.cend();
        out += found != tables.fromUnicode.cend() ? found.value() : '?';
    }
    return out;
}

QString FromCp1251(QByteArrayView bytes)
{
    const CodePageTables& tables = Tables();
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(tables.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return out;
}

} // namespace gemrow
