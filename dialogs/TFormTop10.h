// The hall of fame dialog; creating it reads the hall of fame file, every refresh writes a changed table.
#pragma once

#include "GamePaths.h"
#include "GameState.h"
#include "WindowServices.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

class TFormTop10 : public QDialog {
    Q_OBJECT
public:
    TFormTop10(gemrow::GameState& state, gemrow::WindowServices& services,
               const gemrow::PlayerFile& hallOfFame, QWidget* parent = nullptr);

    // The table rules are the engine's; these add what the dialog owns around them: the grid and the file.
    void ResetHallOfFame();
    void SortHallOfFame();
    void RefreshHallOfFame();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FormCreate();
    void FormShow();
    void ButtonOkClick();
    void ButtonClearClick();

    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    gemrow::PlayerFile m_hallFile;

    QTableWidget* StringGridTop10 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonClear = nullptr;
};
