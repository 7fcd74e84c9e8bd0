// The dialogs' shared frame and face, and their controls made on the first showing.
#include "GameDialog.h"

#include "WindowLook.h"

#include <QEvent>

namespace gemrow {

GameDialog::GameDialog(QWidget* parent, const char* name, QSize size) : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size);
    setFont(gemrow::WindowFont());
}

void GameDialog::EnsureControls()
{
    if (m_hasControls)
        return;
    m_hasControls = true;
    CreateControls();
    RetranslateUi();
}

void GameDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// Before the base class shows the dialog, so that the new controls show with it.
void GameDialog::setVisible(bool visible)
{
    if (visible)
        EnsureControls();
    QDialog::setVisible(visible);
}

} // namespace gemrow
