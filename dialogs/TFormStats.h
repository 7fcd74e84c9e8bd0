// The statistics dialog: a player's history of games, read from the history file each time it opens, in figures,
// two pictures and a table, with the command that clears it.
#pragma once

#include "GameHistory.h"
#include "GamePaths.h"
#include "GameState.h"
#include "SystemServices.h"

#include "GameDialog.h"
#include "MessageBoxes.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace gemrow {
class HistoryTableModel;
class ScoreChart;
}

class TFormStats : public gemrow::GameDialog {
    Q_OBJECT
public:
    // state gives the current player's name and the hall of fame's lowest score; system the time the last days
    // count back from.
    TFormStats(const gemrow::GameState& state, gemrow::SystemServices& system, const gemrow::PlayerFile& history,
               gemrow::MessageBoxes& messages, QWidget* parent = nullptr);
    ~TFormStats() override;

    // The sentence that stands for the picture: the games played, or how the last ten games' mean moved.
    static QString TrendSentence(const gemrow::HistoryTrend& trend);

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // The shown player's games into the figures, the pictures and the table.
    void ShowPlayer();
    void ComboBoxPlayerChange();
    void ButtonClearClick();
    void ButtonOkClick();
    // The name the list shows for a name the history keeps: the default one in the language in use.
    static QString ShownName(const std::string& utf8);
    // The games of the player the list shows, or everyone's.
    std::vector<gemrow::HistoryGame> ShownGames() const;

    const gemrow::GameState& m_state;
    gemrow::SystemServices& m_system;
    gemrow::MessageBoxes& m_messages;
    gemrow::PlayerFile m_historyFile;
    gemrow::HistoryContent m_history;
    std::vector<std::string> m_names; // the list's players after its first entry, everyone

    QLabel* LabelPlayer = nullptr;
    QComboBox* ComboBoxPlayer = nullptr;
    std::vector<QLabel*> m_figureTitles;
    std::vector<QLabel*> m_figureValues;
    gemrow::ScoreChart* ChartScores = nullptr;
    gemrow::ScoreChart* ChartHistogram = nullptr;
    QLabel* LabelTrend = nullptr;
    QLabel* LabelSkipped = nullptr;
    QTableView* TableGames = nullptr;
    gemrow::HistoryTableModel* m_table = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* ButtonOk = nullptr;
};
