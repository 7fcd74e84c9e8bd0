// The saved game's messages.
#include "SavedGameMessages.h"

#include <QCoreApplication>

namespace gemrow {

// Turns each load fault into the translated text for the player, with nullopt meaning that the
// load may go on. The two functions after it give the fixed texts for a failed save and a wrong
// password.
std::optional<QString> SavedGameReadMessage(SavedGameFault fault)
{
    switch (fault) {
    case SavedGameFault::None: return std::nullopt;
    case SavedGameFault::CannotOpen: return QCoreApplication::translate("gemrow::SavedGameMessages", "Не удалось открыть файл с сохраненной игрой!");
    case SavedGameFault::Unreadable: return QCoreApplication::translate("gemrow::SavedGameMessages", "Ошибка чтения сохраненной игры из файла!");
    case SavedGameFault::WrongVersion:
        return QCoreApplication::translate("gemrow::SavedGameMessages", "Версия сохраненной игры не соответствует версии программы!");
    }
    // Reached only by a value outside the enumerators. Leaving out a default label lets compilers
    // warn when a new fault has no case.
    return std::nullopt;
}

QString SavedGameWriteFailedMessage()
{
    return QCoreApplication::translate("gemrow::SavedGameMessages", "Не удалось сохранить игру в файл!");
}

QString WrongPasswordMessage()
{
    return QCoreApplication::translate("gemrow::SavedGameMessages", "Пароль введен неверно!");
}

} // namespace gemrow
