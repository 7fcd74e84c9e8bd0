// Conversion to and from code page 1251.
#include "Cp1251.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace gemrow {

namespace {
constexpr const char* kCodePage = "windows-1251";
}

bool Cp1251Available()
{
    return QStringEncoder(kCodePage).isValid() && QStringDecoder(kCodePage).isValid();
}

QByteArray ToCp1251(const QString& text)
{
    // Encode one code point at a time: the encoder's own replacement byte is not "?", and a
    // character it cannot hold must not shift or swallow its neighbours.
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (const uint point : codePoints) {
        const char32_t cp = point;
        QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
        const QString one = QString::fromUcs4(&cp, 1);
        const QByteArray bytes = encoder.encode(one);
        if (encoder.hasError() || bytes.size() != 1 || (bytes[0] == '?' && cp != U'?'))
            out += '?';
        else
            out += bytes;
    }
    return out;
}

QString FromCp1251(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace gemrow
