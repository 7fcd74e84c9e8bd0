// TFormResult: the final score, the play time and the place, entered into the hall of fame.
#include "TFormResult.h"

#include "GameCaption.h"
#include "GameResult.h"
#include "HistoryFile.h"
#include "HistoryMessages.h"
#include "PlayTime.h"
#include "TFormTop10.h"
#include "WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Ends a game in two halves, one when the dialog shows and one when it closes. The showing records
// the result, appends it to the history file, fills the labels and asks for the sound, all before
// the base class handles the show event. The closing gives the main window its plain caption back,
// runs the hall of fame modally and only then lets the dialog go. The outcome of the history write
// is held from the first half to the second, so its message waits until the hall of fame has
// closed.
QLabel* ResultLabel(QWidget* parent, const char* name, int top, int pixels, QColor color)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(8, top, 185, 20);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, pixels, true));
    gemrow::SetCaptionColour(label, color);
    return label;
}

} // namespace

// The history struct is taken apart here and need not outlive the call, but the objects behind the
// references must outlive the dialog.
TFormResult::TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, const gemrow::PlayClock& clock,
                         TFormTop10& top10, const ResultHistory& history, QWidget* mainWindow)
    : GameDialog(mainWindow, "FormResult", QSize(202, 126)), m_state(state), m_services(services), m_clock(clock),
      m_top10(top10), m_system(history.system), m_messages(history.messages), m_history(history.file),
      m_mainWindow(mainWindow)
{
    RetranslateUi();
}

void TFormResult::CreateControls()
{
    LabelScore = ResultLabel(this, "LabelScore", 8, 16, gemrow::TextColour::Red);
    LabelTime = ResultLabel(this, "LabelTime", 35, 13, gemrow::TextColour::Navy);
    LabelPlace = ResultLabel(this, "LabelPlace", 59, 13, gemrow::TextColour::Green);

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(64, 96, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormResult::ButtonOkClick);
}

void TFormResult::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window being restored, and recording then would enter the same
    // game a second time.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFormResult::FormShow()
{
    const gemrow::GameResult result = gemrow::RecordResult(m_state, m_clock.PlayTime());
    // Set before ShowResult, which reads it, and kept so that a language change can rewrite the
    // labels without recording again.
    m_result = result;
    // Kept in the history as the hall of fame considers it: every game that ends, entered or not.
    m_historyWrite = gemrow::AppendToHistory(m_history.path, HistoryRecord(result), m_history.folders);
    ShowResult();
    m_services.UpdateScoreLabels();
    const gemrow::SoundCue cue = result.EnteredTheTen() ? gemrow::SoundCue::Victory : gemrow::SoundCue::Fail;
    if (m_state.WantsCue(cue))
        m_services.PlaySoundCue(cue);
}

gemrow::HistoryGame TFormResult::HistoryRecord(const gemrow::GameResult& result)
{
    gemrow::HistoryGame game;
    game.ended = m_system.LocalNow();
    game.player = gemrow::HistoryPlayerName(m_state.PlayerName.View());
    game.score = result.Score;
    // A play time that yields no whole seconds goes into the history as 0.
    game.playSeconds = gemrow::WholeSeconds(result.PlayTime).value_or(0);
    game.moves = m_state.Tally.Moves;
    game.lines = m_state.Tally.Lines;
    game.lineBalls = m_state.Tally.LineBalls;
    game.end = m_state.Ending;
    return game;
}

void TFormResult::RetranslateUi()
{
    setWindowTitle(tr("Результат"));
    if (!HasControls())
        return;
    ShowResult();
    ButtonOk->setText(tr("OK"));
}

void TFormResult::ShowResult()
{
    // On the first showing the controls and their texts are made before the show event records a
    // result, so this branch runs then.
    if (!m_result) {
        LabelScore->setText(tr("Ваш счет:"));
        LabelTime->setText(tr("Ваше время:"));
        LabelPlace->setText(tr("Ваше место:"));
        return;
    }
    LabelScore->setText(tr("Ваш счет: %1").arg(m_result->Score));
    LabelTime->setText(tr("Ваше время: %1").arg(QString::fromStdString(gemrow::FormatPlayTime(m_result->PlayTime))));
    LabelPlace->setText(tr("Ваше место: %1")
                            .arg(m_result->EnteredTheTen() ? QString::number(m_result->Place) : QStringLiteral("?")));
}

void TFormResult::ButtonOkClick()
{
    accept();
}

void TFormResult::done(int result)
{
    // The hall of fame and the messages run their own event loops, in which a second close can
    // arrive; its result code is dropped and the first one stands.
    if (m_closing)
        return; // the outer close finishes once the hall of fame is closed
    // A dialog that is not showing has no game to hand over, so it finishes without opening the
    // hall of fame.
    if (isVisible()) {
        m_closing = true;
        FormClose();
        m_closing = false;
    }
    QDialog::done(result);
}

void TFormResult::FormClose()
{
    // The caption showed the running time during play.
    if (m_mainWindow)
        m_mainWindow->setWindowTitle(gemrow::GameCaption());
    m_top10.exec();
    // After the hall of fame, once a run: the game goes on without its history.
    if (m_historyWrite == gemrow::HistoryWrite::Failed && !m_toldFailedHistory) {
        m_toldFailedHistory = true;
        m_messages.ShowError(gemrow::HistoryWriteFailedMessage());
    }
    if (m_historyWrite == gemrow::HistoryWrite::OtherVersion && !m_toldOtherHistory) {
        m_toldOtherHistory = true;
        m_messages.ShowWarning(gemrow::HistoryOtherVersionMessage());
    }
}
