// The result dialog that closes every game and hands over to the hall of fame.
#pragma once

#include "GameHistory.h"
#include "GamePaths.h"
#include "GameResult.h"
#include "GameState.h"
#include "HistoryFile.h"
#include "PlayClock.h"
#include "SystemServices.h"
#include "WindowServices.h"

#include "GameDialog.h"
#include "MessageBoxes.h"

#include <optional>

class QLabel;
class QPushButton;
class TFormTop10;

class TFormResult : public gemrow::GameDialog {
    Q_OBJECT
public:
    // Where each finished game is kept besides the hall of fame: the history file, the time it ended and the
    // messages that say once a run that it could not be kept.
    struct ResultHistory {
        gemrow::PlayerFile file;
        gemrow::SystemServices& system;
        gemrow::MessageBoxes& messages;
    };

    // clock gives the finished game's play time; mainWindow gets its caption back to "Gemrow" when the
    // dialog closes.
    TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, const gemrow::PlayClock& clock,
                TFormTop10& top10, const ResultHistory& history, QWidget* mainWindow);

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
    // The finished game's line in the history.
    gemrow::HistoryGame HistoryRecord(const gemrow::GameResult& result);
    void FormClose();
    void ButtonOkClick();

    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    const gemrow::PlayClock& m_clock;
    TFormTop10& m_top10;
    gemrow::SystemServices& m_system;
    gemrow::MessageBoxes& m_messages;
    gemrow::PlayerFile m_history;
    QWidget* m_mainWindow;
    bool m_closing = false;
    gemrow::HistoryWrite m_historyWrite = gemrow::HistoryWrite::Written;
    bool m_toldFailedHistory = false;
    bool m_toldOtherHistory = false;
    std::optional<gemrow::GameResult> m_result;

    QLabel* LabelScore = nullptr;
    QLabel* LabelTime = nullptr;
    QLabel* LabelPlace = nullptr;
    QPushButton* ButtonOk = nullptr;
};
