// TFormAbout.
#include "TFormAbout.h"

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Gemrow"));
    setFixedSize(237, 250);
}
