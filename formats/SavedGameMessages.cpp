// The saved game's messages.
#include "SavedGameMessages.h"

namespace gemrow {

std::optional<QString> SavedGameReadMessage(SavedGameFault fault)
{
    switch (fault) {
    case SavedGameFault::None: return std::nullopt;
    case SavedGameFault::CannotOpen: return QStringLiteral("Не удалось открыть файл с сохраненной игрой!");
    case SavedGameFault::Unreadable: return QStringLiteral("Ошибка чтения сохраненной игры из файла!");
    case SavedGameFault::WrongVersion:
        return QStringLiteral("Версия сохраненной игры не соответствует версии программы!");
    }
    return std::nullopt;
}

QString SavedGameWriteFailedMessage()
{
    return QStringLiteral("Не удалось сохранить игру в файл!");
}

QString WrongPasswordMessage()
{
    return QStringLiteral("Пароль введен неверно!");
}

} // namespace gemrow
