// TFormResult: the final score, the play time and the place, entered into the hall of fame.
#include "TFormResult.h"

#include "GameCaption.h"
#include "GameResult.h"
#include "PlayTime.h"
#include "TFormTop10.h"
#include "WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

QLabel* ResultLabel(QWidget* parent, const char* name, int top, const QString& text, int pixels, QColor color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(8, top, 185, 20);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, pixels, true));
    gemrow::SetCaptionColour(label, color);
    return label;
}

} // namespace

TFormResult::TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, const gemrow::PlayClock& clock,
                         TFormTop10& top10, QWidget* mainWindow)
    : GameDialog(mainWindow, "FormResult", QStringLiteral("Результат"), QSize(202, 126)), m_state(state),
      m_services(services), m_clock(clock), m_top10(top10), m_mainWindow(mainWindow)
{
}

void TFormResult::CreateControls()
{
    LabelScore = ResultLabel(this, "LabelScore", 8, QStringLiteral("Ваш счет:"), 16, gemrow::TextColour::Red);
    LabelTime = ResultLabel(this, "LabelTime", 35, QStringLiteral("Ваше время:"), 13, gemrow::TextColour::Navy);
    LabelPlace = ResultLabel(this, "LabelPlace", 59, QStringLiteral("Ваше место:"), 13, gemrow::TextColour::Green);

    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(64, 96, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormResult::ButtonOkClick);
}

void TFormResult::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFormResult::FormShow()
{
    const gemrow::GameResult result = gemrow::RecordResult(m_state, m_clock.PlayTime());
    LabelScore->setText(QStringLiteral("Ваш счет: ") + QString::number(result.Score));
    LabelTime->setText(QStringLiteral("Ваше время: ") + QString::fromStdString(gemrow::FormatPlayTime(result.PlayTime)));
    LabelPlace->setText(QStringLiteral("Ваше место: ")
                        + (result.EnteredTheTen() ? QString::number(result.Place) : QStringLiteral("?")));
    m_services.UpdateScoreLabels();
    const gemrow::SoundCue cue = result.EnteredTheTen() ? gemrow::SoundCue::Victory : gemrow::SoundCue::Fail;
    if (m_state.WantsCue(cue))
        m_services.PlaySoundCue(cue);
}

void TFormResult::ButtonOkClick()
{
    accept();
}

void TFormResult::done(int result)
{
    if (m_closing)
        return; // the outer close finishes once the hall of fame is closed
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
}
