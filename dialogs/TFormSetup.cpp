// TFormSetup.
#include "TFormSetup.h"

TFormSetup::TFormSetup(gemrow::GameState& state, gemrow::WindowServices& services, const QString& settingsPath,
                       QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_settingsPath(settingsPath)
{
    setWindowTitle(QStringLiteral("Настройки Gemrow"));
    setFixedSize(305, 348);
}
