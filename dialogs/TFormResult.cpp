// TFormResult: the final score, the play time and the place, entered into the hall of fame.
#include "TFormResult.h"

#include "PlayTime.h"
#include "TFormTop10.h"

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
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

TFormResult::TFormResult(gemrow::GameState& state, gemrow::WindowServices& services, TFormTop10& top10,
                         QWidget* mainWindow)
    : QDialog(mainWindow), m_state(state), m_services(services), m_top10(top10), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("FormResult"));
    setWindowTitle(QStringLiteral("Результат"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(202, 126);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    CreateControls();
}

void TFormResult::CreateControls()
{
    LabelScore = ResultLabel(this, "LabelScore", 8, QStringLiteral("Ваш счет:"), 16, QColor(255, 0, 0));
    LabelTime = ResultLabel(this, "LabelTime", 35, QStringLiteral("Ваше время:"), 13, QColor(0, 0, 128));
    LabelPlace = ResultLabel(this, "LabelPlace", 59, QStringLiteral("Ваше место:"), 13, QColor(0, 128, 0));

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
    LabelScore->setText(QStringLiteral("Ваш счет: ") + QString::number(m_state.Score));

    // The clock is continuous, so only a clock set back while playing could make this negative.
    double playTime = m_services.CurrentTime() - m_state.StartTime;
    if (playTime < 0.0)
        playTime = 0.0;
    LabelTime->setText(QStringLiteral("Ваше время: ") + QString::fromStdString(gemrow::FormatPlayTime(playTime)));

    gemrow::THallEntry& newcomer = m_state.HallOfFame[gemrow::kHallSlots - 1];
    newcomer.Name = m_state.PlayerName;
    newcomer.Points = m_state.Score;
    newcomer.GameTime = playTime;
    m_top10.SortHallOfFame();

    const bool entered = m_state.HallPlace <= gemrow::kHallSize;
    LabelPlace->setText(QStringLiteral("Ваше место: ")
                        + (entered ? QString::number(m_state.HallPlace) : QStringLiteral("?")));
    m_state.HallDirty = entered;
    m_services.UpdateScoreLabels();
    if (m_state.SoundResult)
        m_services.PlaySoundCue(entered ? gemrow::SoundCue::Victory : gemrow::SoundCue::Fail);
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
        m_mainWindow->setWindowTitle(QStringLiteral("Gemrow"));
    m_top10.exec();
}
