// TFormPass.
#include "TFormPass.h"

TFormPass::TFormPass(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Запрос пароля"));
    setFixedSize(179, 113);
}
