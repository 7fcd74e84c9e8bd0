// TFormResult.
#include "TFormResult.h"

#include "TFormTop10.h"

TFormResult::TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, TFormTop10& top10,
                         QWidget* mainWindow)
    : QDialog(mainWindow), m_state(state), m_services(services), m_top10(top10), m_mainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Результат"));
    setFixedSize(202, 126);
}
