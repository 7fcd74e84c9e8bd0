// The error and the warning box: their captions, and the one modal box both show.
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace gemrow {

void MessageBoxes::ShowError(const QString& text)
{
    Show(MessageKind::Error, QStringLiteral("Gemrow - Ошибка"), text);
}

void MessageBoxes::ShowWarning(const QString& text)
{
    Show(MessageKind::Warning, QStringLiteral("Gemrow - Предупреждение"), text);
}

void DesktopMessageBoxes::Show(MessageKind, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace gemrow
