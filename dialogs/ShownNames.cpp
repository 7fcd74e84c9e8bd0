// The default player's name in the language in use.
#include "ShownNames.h"

#include "Cp1251.h"
#include "ShortString.h"

#include <QCoreApplication>

namespace gemrow {

QString ShownPlayerName(std::string_view bytes)
{
    if (bytes == kDefaultPlayerName)
        return QCoreApplication::translate("gemrow::ShownNames", "Инкогнито", "the default player name");
    return FromCp1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace gemrow
