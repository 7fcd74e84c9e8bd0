// The hall of fame dialog; creating it reads the hall of fame file, every refresh writes a changed table.
#pragma once

#include "GamePaths.h"
#include "GameState.h"
#include "WindowServices.h"

#include "GameDialog.h"
#include "MessageBoxes.h"
#include <QString>

class QPushButton;
class QTableWidget;

class TFormTop10 : public gemrow::GameDialog {
    Q_OBJECT
public:
    TFormTop10(gemrow::HallState& state, gemrow::WindowServices& services,
               const gemrow::PlayerFile& hallOfFame, gemrow::MessageBoxes& messages, QWidget* parent = nullptr);

    // The table's rules are the engine's (HallTable.h); the refresh adds what the dialog owns around them: the
    // grid, the file written when the table is to be written, and the score labels.
    void RefreshHallOfFame();

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // Slots 1 to 10 into the grid.
    void ShowTable();
    void FormShow();
    void ButtonOkClick();
    void ButtonClearClick();

    gemrow::HallState& m_state;
    gemrow::WindowServices& m_services;
    gemrow::MessageBoxes& m_messages;
    gemrow::PlayerFile m_hallFile;

    QTableWidget* StringGridTop10 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonClear = nullptr;
};
