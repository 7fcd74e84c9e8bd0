// The game clock in the caption, pause and resume around minimising, and the two score labels.
#include "TFormMain.h"

#include "Cp1251.h"
#include "PlayTime.h"
#include "TQelTimer.h"

#include <QLabel>

void TFormMain::GameTimerTimer()
{
    const double elapsed = CurrentTime() - m_state.StartTime;
    if (m_state.GameStatus != gemrow::Status::Playing)
        return;
    setWindowTitle(QStringLiteral("Gemrow - ") + QString::fromStdString(gemrow::FormatPlayTime(elapsed)));
    // A whole day of play ends the game; written as a comparison so no time value is ever cast out of range.
    if (elapsed >= 1.0)
        EndGame();
}

void TFormMain::PauseGame()
{
    if (m_state.GameStatus != gemrow::Status::Playing)
        return;
    m_state.GameStatus = gemrow::Status::Paused;
    m_ui.GameTimer->setEnabled(false);
    m_state.PauseTime = CurrentTime();
    setApplicationTitle(QStringLiteral("Gemrow - Пауза"));
}

void TFormMain::ResumeGame()
{
    if (m_state.GameStatus != gemrow::Status::Paused)
        return;
    m_state.GameStatus = gemrow::Status::Playing;
    setApplicationTitle(QStringLiteral("Gemrow"));
    m_state.StartTime = (CurrentTime() - m_state.PauseTime) + m_state.StartTime;
    m_ui.GameTimer->setEnabled(true);
}

void TFormMain::UpdateScoreLabels()
{
    m_ui.LabelGameScore->setText(QString::number(m_state.Score));
    const gemrow::THallEntry& best = m_state.HallOfFame[0];
    m_ui.LabelBestScore->setText(QString::number(best.Points));
    // No hint for an empty table: the label then shows no tooltip at all.
    QString hint;
    if (best.Points > 0)
        hint = gemrow::FromCp1251(QByteArrayView(best.Name.View().data(), qsizetype(best.Name.View().size())))
             + QStringLiteral(" - ") + QString::fromStdString(gemrow::FormatPlayTime(best.GameTime));
    m_ui.LabelBestScore->setToolTip(hint);
}
