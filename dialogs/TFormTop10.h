// The hall of fame dialog; creating it reads the hall of fame file.
#pragma once

#include "GameState.h"
#include "WindowServices.h"

#include <QDialog>
#include <QString>

class TFormTop10 : public QDialog {
    Q_OBJECT
public:
    TFormTop10(gemrow::GameState& state, gemrow::WindowServices& services, const QString& hallPath,
               QWidget* parent = nullptr);

private:
    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    QString m_hallPath;
};
