// The error and the warning box's captions.
#include "MessageBoxes.h"

namespace gemrow {

void MessageBoxes::ShowError(const QString& text)
{
    Show(MessageKind::Error, QStringLiteral("Gemrow - Ошибка"), text);
}

void MessageBoxes::ShowWarning(const QString& text)
{
    Show(MessageKind::Warning, QStringLiteral("Gemrow - Предупреждение"), text);
}

} // namespace gemrow
