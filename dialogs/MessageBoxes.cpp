// The error and the warning box's captions.
#include "MessageBoxes.h"

#include "GameCaption.h"

#include <QCoreApplication>

namespace gemrow {

// Both pair a fixed caption, looked up in the language in use at each call, with the caller's
// text, and leave the display to Show.
void MessageBoxes::ShowError(const QString& text)
{
    Show(MessageKind::Error, GameCaption(QCoreApplication::translate("gemrow::MessageBoxes", "Ошибка")), text);
}

void MessageBoxes::ShowWarning(const QString& text)
{
    Show(MessageKind::Warning, GameCaption(QCoreApplication::translate("gemrow::MessageBoxes", "Предупреждение")), text);
}

} // namespace gemrow
