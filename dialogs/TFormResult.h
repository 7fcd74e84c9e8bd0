// The result dialog that closes every game and hands over to the hall of fame.
#pragma once

#include "GameState.h"
#include "WindowServices.h"

#include <QDialog>

class TFormTop10;

class TFormResult : public QDialog {
    Q_OBJECT
public:
    // mainWindow gets its caption back to "Gemrow" when the dialog closes.
    TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, TFormTop10& top10,
                QWidget* mainWindow);

private:
    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    TFormTop10& m_top10;
    QWidget* m_mainWindow;
};
