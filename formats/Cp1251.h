// Code page 1251 at the file boundary: the files keep names and settings in it, Qt works in UTF-16.
#pragma once

#include "ShortString.h"

#include <QByteArray>
#include <QString>

#include <string_view>

namespace gemrow {

// A character that code page 1251 cannot hold becomes "?".
QByteArray ToCp1251(const QString& text);
// Every byte has its character, so text read in and written back out is unchanged.
QString FromCp1251(QByteArrayView bytes);

// A name or password as the game state and the files keep it, and back. Text is first put in its composed
// form, so a letter typed as base and accent is one character of the code page; what exceeds the capacity
// is cut off.
template <std::size_t Capacity>
ShortString<Capacity> ToShortString(const QString& text)
{
    const QByteArray bytes = ToCp1251(text.normalized(QString::NormalizationForm_C));
    return ShortString<Capacity>::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

template <std::size_t Capacity>
QString FromShortString(const ShortString<Capacity>& text)
{
    const std::string_view bytes = text.View();
    return FromCp1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline PlayerNameText ToPlayerName(const QString& text)
{
    return ToShortString<PlayerNameText::kCapacity>(text);
}

// A typed password as a save stores it, composed like a name.
inline PasswordText ToPassword(const QString& text)
{
    return ToShortString<PasswordText::kCapacity>(text);
}

} // namespace gemrow
