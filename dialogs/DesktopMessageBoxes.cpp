// The one modal box both messages show.
#include "DesktopMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace gemrow {

void DesktopMessageBoxes::Show(MessageKind, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace gemrow
