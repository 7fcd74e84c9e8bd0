// The game history file's two messages.
#include "HistoryMessages.h"

#include <QCoreApplication>

namespace gemrow {

QString HistoryWriteFailedMessage()
{
    // The Russian text is also the key of the translation: changing it here loses the match, and
    // the player then sees this text itself.
    return QCoreApplication::translate("gemrow::HistoryMessages", "Не удалось записать историю игр в файл!");
}

QString HistoryOtherVersionMessage()
{
    return QCoreApplication::translate("gemrow::HistoryMessages",
                                       "История игр записана другой версией программы: новые игры в неё не добавляются.");
}

} // namespace gemrow
