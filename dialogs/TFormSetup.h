// The Setup dialog: reads the settings file when created, writes it on OK.
#pragma once

#include "GameState.h"
#include "WindowServices.h"

#include <QDialog>
#include <QString>

class TFormSetup : public QDialog {
    Q_OBJECT
public:
    TFormSetup(gemrow::GameState& state, gemrow::WindowServices& services, const QString& settingsPath,
               QWidget* parent = nullptr);

private:
    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    QString m_settingsPath;
};
