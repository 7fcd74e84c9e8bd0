// The hall of fame file's three messages.
#include "HallMessages.h"

#include <QCoreApplication>

namespace gemrow {

std::optional<QString> HallReadMessage(HallFileStatus status)
{
    // There is no default case, so a compiler can warn when a new status is left without an
    // answer.
    switch (status) {
    case HallFileStatus::Loaded:
    case HallFileStatus::Missing: return std::nullopt;
    case HallFileStatus::OpenFailed: return QCoreApplication::translate("gemrow::HallMessages", "Не удалось открыть файл с таблицей рекордов!");
    case HallFileStatus::ReadFailed: return QCoreApplication::translate("gemrow::HallMessages", "Ошибка чтения таблицы рекордов из файла!");
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

QString HallWriteFailedMessage()
{
    return QCoreApplication::translate("gemrow::HallMessages", "Не удалось записать таблицу рекордов в файл!");
}

} // namespace gemrow
