// A player's name as the windows show it: the name the files keep, but the default one in the language in use.
#pragma once

#include <QString>

#include <string_view>

namespace gemrow {

// The default name's bytes ("Инкогнито", also the empty hall of fame slots' name) show as the language names the
// default player; any other name shows as its code page 1251 bytes say.
QString ShownPlayerName(std::string_view bytes);

} // namespace gemrow
