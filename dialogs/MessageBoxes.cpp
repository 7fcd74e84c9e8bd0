// The error and the warning box's captions.
#include "MessageBoxes.h"

#include "GameCaption.h"

namespace gemrow {

void MessageBoxes::ShowError(const QString& text)
{
    Show(MessageKind::Error, GameCaption(QStringLiteral("Ошибка")), text);
}

void MessageBoxes::ShowWarning(const QString& text)
{
    Show(MessageKind::Warning, GameCaption(QStringLiteral("Предупреждение")), text);
}

} // namespace gemrow
