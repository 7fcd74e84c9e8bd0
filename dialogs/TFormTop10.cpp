// TFormTop10.
#include "TFormTop10.h"

TFormTop10::TFormTop10(gemrow::GameState& state, gemrow::WindowServices& services, const QString& hallPath,
                       QWidget* parent)
    : QDialog(parent), m_state(state), m_services(services), m_hallPath(hallPath)
{
    setWindowTitle(QStringLiteral("Рекорды Gemrow"));
    setFixedSize(301, 329);
}
