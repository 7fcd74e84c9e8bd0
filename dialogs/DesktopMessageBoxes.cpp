// The one modal box both messages show, and the question box.
#include "DesktopMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace gemrow {

void DesktopMessageBoxes::Show(MessageKind, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool DesktopMessageBoxes::Confirm(const QString& caption, const QString& question)
{
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace gemrow
