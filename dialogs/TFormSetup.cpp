// TFormSetup: the player name, the preview mode, the sounds, the animations and the balls' marks.
#include "TFormSetup.h"

#include "Cp1251.h"
#include "SettingsFile.h"
#include "WindowLook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using gemrow::Status;

namespace {

template <class Widget>
Widget* Place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

TFormSetup::TFormSetup(gemrow::GameState& state, gemrow::WindowServices& services,
                       const gemrow::PlayerFile& settings, gemrow::MessageBoxes& messages, QWidget* parent)
    : GameDialog(parent, "FormSetup", QStringLiteral("Настройки Gemrow"), QSize(305, 348)), m_state(state),
      m_services(services), m_messages(messages), m_settings(settings)
{
    FormCreate();
}

void TFormSetup::CreateControls()
{
    LabelPlayerName = Place<QLabel>(this, "LabelPlayerName", 8, 8, 129, 13);
    LabelPlayerName->setText(QStringLiteral("Имя игрока:"));
    LabelPlayerName->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    EditPlayerName = Place<QLineEdit>(this, "EditPlayerName", 8, 23, 129, 21);
    EditPlayerName->setMaxLength(gemrow::PlayerNameText::kCapacity);
    EditPlayerName->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, 11, true));
    gemrow::SetCaptionColour(EditPlayerName, gemrow::TextColour::Blue, QPalette::Text);
    EditPlayerName->setText(QStringLiteral("Инкогнито"));
    connect(EditPlayerName, &QLineEdit::textChanged, this, &TFormSetup::EditPlayerNameChange);
    LabelPlayerName->setBuddy(EditPlayerName); // the caption names the edit for assistive technologies

    GroupBoxNext = Place<QGroupBox>(this, "GroupBoxNext", 8, 56, 129, 105);
    GroupBoxNext->setTitle(QStringLiteral(" Следующие шары "));
    RadioButtonNextNone = Place<QRadioButton>(GroupBoxNext, "RadioButtonNextNone", 8, 24, 113, 17);
    RadioButtonNextNone->setText(QStringLiteral("Не показывать"));
    RadioButtonNextColors = Place<QRadioButton>(GroupBoxNext, "RadioButtonNextColors", 8, 48, 113, 17);
    RadioButtonNextColors->setText(QStringLiteral("Только цвета"));
    RadioButtonNextCells = Place<QRadioButton>(GroupBoxNext, "RadioButtonNextCells", 8, 72, 113, 17);
    RadioButtonNextCells->setText(QStringLiteral("Цвета и на поле"));
    PreviewButton(gemrow::kDefaultPreviewMode)->setChecked(true);

    GroupBoxAnimation = Place<QGroupBox>(this, "GroupBoxAnimation", 144, 8, 153, 81);
    GroupBoxAnimation->setTitle(QStringLiteral(" Анимация "));
    CheckBoxAnimateDelete = Place<QCheckBox>(GroupBoxAnimation, "CheckBoxAnimateDelete", 8, 24, 129, 17);
    CheckBoxAnimateDelete->setText(QStringLiteral("Удаление линии"));
    CheckBoxAnimateMove = Place<QCheckBox>(GroupBoxAnimation, "CheckBoxAnimateMove", 8, 48, 129, 17);
    CheckBoxAnimateMove->setText(QStringLiteral("Перемещение шара"));
    connect(CheckBoxAnimateMove, &QCheckBox::toggled, this, &TFormSetup::CheckBoxAnimateMoveClick);

    GroupBoxSound = Place<QGroupBox>(this, "GroupBoxSound", 144, 96, 153, 153);
    GroupBoxSound->setTitle(QStringLiteral(" Звук "));
    CheckBoxSoundDelete = Place<QCheckBox>(GroupBoxSound, "CheckBoxSoundDelete", 8, 24, 137, 17);
    CheckBoxSoundDelete->setText(QStringLiteral("Удаление линии"));
    CheckBoxSoundSelect = Place<QCheckBox>(GroupBoxSound, "CheckBoxSoundSelect", 8, 48, 137, 17);
    CheckBoxSoundSelect->setText(QStringLiteral("Выделенный шар"));
    CheckBoxSoundMove = Place<QCheckBox>(GroupBoxSound, "CheckBoxSoundMove", 8, 72, 137, 17);
    CheckBoxSoundMove->setText(QStringLiteral("Перемещение шара"));
    CheckBoxSoundStop = Place<QCheckBox>(GroupBoxSound, "CheckBoxSoundStop", 8, 96, 137, 17);
    CheckBoxSoundStop->setText(QStringLiteral("Переместить нельзя"));
    CheckBoxSoundResult = Place<QCheckBox>(GroupBoxSound, "CheckBoxSoundResult", 8, 120, 137, 17);
    CheckBoxSoundResult->setText(QStringLiteral("Победа / неудача"));

    // In the free space below the preview group, so every other control keeps its place.
    GroupBoxView = Place<QGroupBox>(this, "GroupBoxView", 8, 168, 129, 49);
    GroupBoxView->setTitle(QStringLiteral(" Вид "));
    CheckBoxBallMarks = Place<QCheckBox>(GroupBoxView, "CheckBoxBallMarks", 8, 24, 113, 17);
    CheckBoxBallMarks->setText(QStringLiteral("Значки на шарах"));

    ButtonOk = Place<QPushButton>(this, "ButtonOk", 72, 312, 75, 25);
    ButtonOk->setText(QStringLiteral("OK"));
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormSetup::ButtonOkClick);
    ButtonCancel = Place<QPushButton>(this, "ButtonCancel", 160, 312, 75, 25);
    ButtonCancel->setText(QStringLiteral("Отмена"));
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormSetup::ButtonCancelClick);

    // The move-animation box comes before the delete-animation box, although it stands below it; the marks
    // follow the preview group, beneath which they stand.
    QWidget* const order[] = {EditPlayerName,        RadioButtonNextNone, RadioButtonNextColors,
                              RadioButtonNextCells,  CheckBoxBallMarks,   CheckBoxSoundDelete,
                              CheckBoxSoundSelect,   CheckBoxSoundMove,   CheckBoxSoundStop,
                              CheckBoxSoundResult,   ButtonOk,            ButtonCancel,
                              CheckBoxAnimateMove,   CheckBoxAnimateDelete};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QString TFormSetup::StoredPlayerName() const
{
    return gemrow::FromShortString(m_state.PlayerName);
}

QRadioButton* TFormSetup::PreviewButton(gemrow::PreviewMode mode) const
{
    switch (mode) {
    case gemrow::PreviewMode::None: return RadioButtonNextNone;
    case gemrow::PreviewMode::Colors: return RadioButtonNextColors;
    case gemrow::PreviewMode::ColorsAndCells: return RadioButtonNextCells;
    }
    return RadioButtonNextCells;
}

void TFormSetup::FormCreate()
{
    gemrow::ReadSettings(m_settings.path, m_state);
}

void TFormSetup::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from the minimised application, not a new showing.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFormSetup::FormShow()
{
    m_state.FirstNewGame = false;
    EditPlayerName->setText(StoredPlayerName());

    PreviewButton(m_state.Preview())->setChecked(true);

    CheckBoxSoundDelete->setChecked(m_state.SoundDelete);
    CheckBoxSoundSelect->setChecked(m_state.SoundSelect);
    CheckBoxSoundMove->setChecked(m_state.SoundMove);
    CheckBoxSoundStop->setChecked(m_state.SoundStop);
    CheckBoxSoundResult->setChecked(m_state.SoundResult);
    CheckBoxAnimateDelete->setChecked(m_state.AnimateDelete);
    CheckBoxAnimateMove->setChecked(m_state.AnimateMove);
    CheckBoxBallMarks->setChecked(m_state.ShowMarks);
    // The tick above raises the coupling only when it changes; the box must follow in every case.
    CheckBoxAnimateMoveClick();

    EditPlayerName->setFocus();
    EditPlayerName->selectAll();
}

void TFormSetup::ButtonOkClick()
{
    m_state.PlayerName = gemrow::ToPlayerName(EditPlayerName->text());

    // The first ticked button in this order sets the mode; with none ticked the flags stay as they are.
    using gemrow::PreviewMode;
    for (const auto mode : {PreviewMode::None, PreviewMode::Colors, PreviewMode::ColorsAndCells}) {
        if (PreviewButton(mode)->isChecked()) {
            m_state.SetPreview(mode);
            break;
        }
    }

    m_state.SoundDelete = CheckBoxSoundDelete->isChecked();
    m_state.SoundSelect = CheckBoxSoundSelect->isChecked();
    m_state.SoundMove = CheckBoxSoundMove->isChecked(); // greyed or not, the tick counts
    m_state.SoundStop = CheckBoxSoundStop->isChecked();
    m_state.SoundResult = CheckBoxSoundResult->isChecked();
    m_state.AnimateDelete = CheckBoxAnimateDelete->isChecked();
    m_state.AnimateMove = CheckBoxAnimateMove->isChecked();
    m_state.ShowMarks = CheckBoxBallMarks->isChecked();

    // The values above stay in effect even when the file cannot take them; the dialog stays open.
    if (const auto error = gemrow::WriteSettings(m_settings.path, m_state, m_settings.folders)) {
        m_messages.ShowError(error->text);
        return;
    }

    m_services.RepaintGameField();
    m_services.RepaintNextBalls();
    accept();
}

void TFormSetup::ButtonCancelClick()
{
    reject();
}

void TFormSetup::EditPlayerNameChange()
{
    // A game that is playing keeps the name under which it was started or loaded.
    if (m_restoringName || m_state.GameStatus != Status::Playing)
        return;
    const QString stored = StoredPlayerName();
    if (EditPlayerName->text() == stored)
        return;
    m_messages.ShowWarning(QStringLiteral("Имя игрока во время игры редактировать нельзя!"));
    // Guarded: should the edit hold the stored name differently, the change it raises must not warn again.
    m_restoringName = true;
    EditPlayerName->setText(stored);
    m_restoringName = false;
}

void TFormSetup::CheckBoxAnimateMoveClick()
{
    // The move sound is heard only during an animated move.
    CheckBoxSoundMove->setEnabled(CheckBoxAnimateMove->isChecked());
}
