// The result dialog that closes every game and hands over to the hall of fame.
#pragma once

#include "GameResult.h"
#include "GameState.h"
#include "PlayClock.h"
#include "WindowServices.h"

#include "GameDialog.h"

#include <optional>

class QLabel;
class QPushButton;
class TFormTop10;

class TFormResult : public gemrow::GameDialog {
    Q_OBJECT
public:
    // clock gives the finished game's play time; mainWindow gets its caption back to "Gemrow" when the
    // dialog closes.
    TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, const gemrow::PlayClock& clock,
                TFormTop10& top10, QWidget* mainWindow);

    // Every way of closing passes here (OK, the close box, Esc): the hall of fame opens over this dialog,
    // and both are gone only when it closes.
    void done(int result) override;

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // The last result shown, or the bare captions before the first.
    void ShowResult();
    void FormClose();
    void ButtonOkClick();

    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    const gemrow::PlayClock& m_clock;
    TFormTop10& m_top10;
    QWidget* m_mainWindow;
    bool m_closing = false;
    std::optional<gemrow::GameResult> m_result;

    QLabel* LabelScore = nullptr;
    QLabel* LabelTime = nullptr;
    QLabel* LabelPlace = nullptr;
    QPushButton* ButtonOk = nullptr;
};
