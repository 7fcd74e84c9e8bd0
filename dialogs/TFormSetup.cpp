// TFormSetup: the player name, the preview mode, the sounds, the animations, the balls' marks and the zoom.
#include "TFormSetup.h"

#include "Cp1251.h"
#include "SettingsFile.h"
#include "SettingsTable.h"
#include "WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QShowEvent>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

using gemrow::SettingKind;
using gemrow::SettingRow;
using gemrow::Status;

namespace {

// A control's object name, place in its parent and caption (UTF-8).
struct Frame {
    const char* name = nullptr;
    QRect place;
    const char* text = nullptr;
};

// The group boxes the settings stand in; each is made with the first control it holds.
enum class Group { None, Next, Animation, Sound, View };
constexpr Frame kGroups[] = {
    {},
    {"GroupBoxNext", {8, 56, 129, 105}, " Следующие шары "},
    {"GroupBoxAnimation", {144, 8, 153, 81}, " Анимация "},
    {"GroupBoxSound", {144, 96, 153, 153}, " Звук "},
    // In the free space below the preview group, so every other control keeps its place.
    {"GroupBoxView", {8, 168, 129, 89}, " Вид "},
};

// One radio button of an integer setting and the value it stands for.
struct Choice {
    std::int32_t value;
    Frame frame;
};

using gemrow::PreviewMode;
using gemrow::ToInteger;
constexpr Choice kPreviewChoices[] = {
    {ToInteger(PreviewMode::None), {"RadioButtonNextNone", {8, 24, 113, 17}, "Не показывать"}},
    {ToInteger(PreviewMode::Colors), {"RadioButtonNextColors", {8, 48, 113, 17}, "Только цвета"}},
    {ToInteger(PreviewMode::ColorsAndCells), {"RadioButtonNextCells", {8, 72, 113, 17}, "Цвета и на поле"}},
};

// The zoom's steps, in the list's order.
constexpr Choice kZoomChoices[] = {
    {100, {nullptr, {}, "100 %"}}, {125, {nullptr, {}, "125 %"}}, {150, {nullptr, {}, "150 %"}},
    {175, {nullptr, {}, "175 %"}}, {200, {nullptr, {}, "200 %"}}, {250, {nullptr, {}, "250 %"}},
    {300, {nullptr, {}, "300 %"}},
};
constexpr bool ListsTheZoomSteps()
{
    if (std::size(kZoomChoices) != gemrow::kZoomSteps.size())
        return false;
    for (std::size_t i = 0; i < std::size(kZoomChoices); ++i) {
        if (kZoomChoices[i].value != gemrow::kZoomSteps[i])
            return false;
    }
    return true;
}
static_assert(ListsTheZoomSteps(), "the zoom's list offers each step, in order");

constexpr std::size_t kNoRow = gemrow::kSettingCount;

// How the dialog shows one row of the settings table: an edit with its caption for a text, radio buttons for an
// integer (OK takes the first ticked) or a drop-down list with its caption, a box for a flag.
struct SettingControl {
    std::size_t row = kNoRow; // in the settings table
    Group group = Group::None;
    Frame frame{}; // the text's edit, the integer's list or the flag's box
    Frame label{}; // the text's or the list's caption
    std::span<const Choice> choices{};
    std::size_t enabledBy = kNoRow;            // the flag whose tick enables this box
    const char* refusedWhilePlaying = nullptr; // a text a game in play keeps: the warning a change gives
};

constexpr SettingControl Text(std::string_view section, std::string_view key, Frame label, Frame edit,
                              const char* refusedWhilePlaying = nullptr)
{
    return {.row = gemrow::SettingAt(section, key),
            .frame = edit,
            .label = label,
            .refusedWhilePlaying = refusedWhilePlaying};
}

constexpr SettingControl Choices(std::string_view section, std::string_view key, Group group,
                                 std::span<const Choice> choices)
{
    return {.row = gemrow::SettingAt(section, key), .group = group, .choices = choices};
}

constexpr SettingControl DropDown(std::string_view section, std::string_view key, Group group, Frame label,
                                  Frame list, std::span<const Choice> choices)
{
    return {.row = gemrow::SettingAt(section, key), .group = group, .frame = list, .label = label, .choices = choices};
}

constexpr SettingControl Box(std::string_view section, std::string_view key, Group group, Frame box,
                             std::size_t enabledBy = kNoRow)
{
    return {.row = gemrow::SettingAt(section, key), .group = group, .frame = box, .enabledBy = enabledBy};
}

// In the order the controls are made.
constexpr SettingControl kControls[] = {
    Text("Player", "Name", {"LabelPlayerName", {8, 8, 129, 13}, "Имя игрока:"}, {"EditPlayerName", {8, 23, 129, 21}},
         "Имя игрока во время игры редактировать нельзя!"),
    Choices("Next", "ShowNext", Group::Next, kPreviewChoices),
    Box("Animation", "Delete", Group::Animation, {"CheckBoxAnimateDelete", {8, 24, 129, 17}, "Удаление линии"}),
    Box("Animation", "Move", Group::Animation, {"CheckBoxAnimateMove", {8, 48, 129, 17}, "Перемещение шара"}),
    Box("Sound", "Delete", Group::Sound, {"CheckBoxSoundDelete", {8, 24, 137, 17}, "Удаление линии"}),
    Box("Sound", "Select", Group::Sound, {"CheckBoxSoundSelect", {8, 48, 137, 17}, "Выделенный шар"}),
    // The move sound is heard only during an animated move; greyed, its tick stays and counts.
    Box("Sound", "Move", Group::Sound, {"CheckBoxSoundMove", {8, 72, 137, 17}, "Перемещение шара"},
        gemrow::SettingAt("Animation", "Move")),
    Box("Sound", "Stop", Group::Sound, {"CheckBoxSoundStop", {8, 96, 137, 17}, "Переместить нельзя"}),
    Box("Sound", "Result", Group::Sound, {"CheckBoxSoundResult", {8, 120, 137, 17}, "Победа / неудача"}),
    Box("Board", "Marks", Group::View, {"CheckBoxBallMarks", {8, 24, 113, 17}, "Значки на шарах"}),
    DropDown("Board", "Zoom", Group::View, {"LabelZoom", {8, 46, 113, 13}, "Масштаб:"},
             {"ComboBoxZoom", {8, 61, 113, 21}}, kZoomChoices),
};

constexpr Frame kButtonOk{"ButtonOk", {72, 312, 75, 25}, "OK"};
constexpr Frame kButtonCancel{"ButtonCancel", {160, 312, 75, 25}, "Отмена"};

// The move-animation box comes before the delete-animation box, although it stands below it; the marks and the
// zoom follow the preview group, beneath which they stand. The first takes the focus when the dialog shows.
constexpr const char* kTabOrder[] = {"EditPlayerName",      "RadioButtonNextNone", "RadioButtonNextColors",
                                     "RadioButtonNextCells", "CheckBoxBallMarks",  "ComboBoxZoom",
                                     "CheckBoxSoundDelete", "CheckBoxSoundSelect", "CheckBoxSoundMove",
                                     "CheckBoxSoundStop",   "CheckBoxSoundResult", "ButtonOk",
                                     "ButtonCancel",        "CheckBoxAnimateMove", "CheckBoxAnimateDelete"};

// The entry that shows a row; std::size(kControls) when none does.
constexpr std::size_t ControlOf(std::size_t row)
{
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        if (kControls[at].row == row)
            return at;
    }
    return std::size(kControls);
}

// Every row is shown once, by the control its kind asks for, and a box is enabled only by a flag's box.
constexpr bool EachRowShownOnce()
{
    for (std::size_t row = 0; row < gemrow::kSettingCount; ++row) {
        if (ControlOf(row) == std::size(kControls))
            return false;
    }
    if (std::size(kControls) != gemrow::kSettingCount)
        return false;
    for (const SettingControl& c : kControls) {
        if (c.row == kNoRow)
            return false;
        const SettingKind kind = gemrow::kSettingRows[c.row].kind;
        const bool fits = kind == SettingKind::Text      ? c.frame.name && c.label.name && c.choices.empty()
                          : kind == SettingKind::Integer ? !c.choices.empty() && !c.frame.name == !c.label.name
                                                         : c.frame.name && c.choices.empty();
        if (!fits || (c.refusedWhilePlaying && kind != SettingKind::Text))
            return false;
        if (c.enabledBy != kNoRow
            && (kind != SettingKind::Flag || gemrow::kSettingRows[c.enabledBy].kind != SettingKind::Flag))
            return false;
    }
    return true;
}
static_assert(EachRowShownOnce(), "every setting has its one control in the Setup dialog");

template <class Widget>
Widget* Place(QWidget* parent, const Frame& frame)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(frame.name));
    widget->setGeometry(frame.place);
    return widget;
}

QString Caption(const Frame& frame)
{
    return QString::fromUtf8(frame.text);
}

QString FromBytes(std::string_view bytes)
{
    return gemrow::FromCp1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
    // Each control shows its row's default until the dialog shows the stored settings.
    QGroupBox* groups[std::size(kGroups)] = {};
    m_widgets.resize(std::size(kControls));
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        const SettingControl& c = kControls[at];
        const SettingRow& row = gemrow::kSettingRows[c.row];
        QWidget* parent = this;
        if (c.group != Group::None) {
            QGroupBox*& group = groups[static_cast<std::size_t>(c.group)];
            if (!group) {
                const Frame& frame = kGroups[static_cast<std::size_t>(c.group)];
                group = Place<QGroupBox>(this, frame);
                group->setTitle(Caption(frame));
            }
            parent = group;
        }
        RowWidgets& widgets = m_widgets[at];
        switch (row.kind) {
        case SettingKind::Text: {
            auto* label = Place<QLabel>(parent, c.label);
            label->setText(Caption(c.label));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            QLineEdit* edit = widgets.edit = Place<QLineEdit>(parent, c.frame);
            edit->setMaxLength(static_cast<int>(row.capacity));
            edit->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, 11, true));
            gemrow::SetCaptionColour(edit, gemrow::TextColour::Blue, QPalette::Text);
            edit->setText(FromBytes(row.defaultText));
            if (c.refusedWhilePlaying)
                connect(edit, &QLineEdit::textChanged, this, [this, at] { EditPlayerNameChange(at); });
            label->setBuddy(edit); // the caption names the edit for assistive technologies
            break;
        }
        case SettingKind::Integer:
            if (c.frame.name) {
                auto* label = Place<QLabel>(parent, c.label);
                label->setText(Caption(c.label));
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                widgets.list = Place<QComboBox>(parent, c.frame);
                label->setBuddy(widgets.list);
                ListChoices(at);
                break;
            }
            for (const Choice& choice : c.choices) {
                auto* button = Place<QRadioButton>(parent, choice.frame);
                button->setText(Caption(choice.frame));
                widgets.choices.push_back(button);
            }
            TickChoice(at, row.defaultNumber);
            break;
        case SettingKind::Flag:
            widgets.box = Place<QCheckBox>(parent, c.frame);
            widgets.box->setText(Caption(c.frame));
            widgets.box->setChecked(row.defaultNumber != 0);
            break;
        }
    }
    for (const SettingControl& c : kControls) {
        if (c.enabledBy != kNoRow)
            connect(m_widgets[ControlOf(c.enabledBy)].box, &QCheckBox::toggled, this,
                    &TFormSetup::CheckBoxAnimateMoveClick);
    }

    ButtonOk = Place<QPushButton>(this, kButtonOk);
    ButtonOk->setText(Caption(kButtonOk));
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormSetup::ButtonOkClick);
    ButtonCancel = Place<QPushButton>(this, kButtonCancel);
    ButtonCancel->setText(Caption(kButtonCancel));
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormSetup::ButtonCancelClick);

    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(findChild<QWidget*>(QLatin1String(kTabOrder[i - 1])),
                    findChild<QWidget*>(QLatin1String(kTabOrder[i])));
}

QString TFormSetup::StoredText(std::size_t at) const
{
    return FromBytes(gemrow::kSettingRows[kControls[at].row].text(m_state));
}

void TFormSetup::TickChoice(std::size_t at, std::int32_t value)
{
    const std::span<const Choice> choices = kControls[at].choices;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].value == value)
            m_widgets[at].choices[i]->setChecked(true);
    }
}

void TFormSetup::ListChoices(std::size_t at)
{
    const gemrow::SettingRow& row = gemrow::kSettingRows[kControls[at].row];
    std::vector<std::int32_t> offered;
    std::int32_t shown = row.integer(m_state);
    // The zoom's list offers only the steps the screen has room for, and shows the step in effect, which a small
    // screen may have lowered from the stored one.
    if (m_zoom) {
        offered = m_zoom->OfferedSteps();
        shown = m_zoom->ShownStep();
    }
    QComboBox* list = m_widgets[at].list;
    list->clear();
    for (const Choice& choice : kControls[at].choices) {
        if (!m_zoom || std::find(offered.begin(), offered.end(), choice.value) != offered.end())
            list->addItem(Caption(choice.frame), choice.value);
    }
    list->setCurrentIndex(std::max(0, list->findData(shown)));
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
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        const SettingRow& row = gemrow::kSettingRows[kControls[at].row];
        switch (row.kind) {
        case SettingKind::Text: m_widgets[at].edit->setText(StoredText(at)); break;
        case SettingKind::Integer:
            if (m_widgets[at].list)
                ListChoices(at);
            else
                TickChoice(at, row.integer(m_state));
            break;
        case SettingKind::Flag: m_widgets[at].box->setChecked(m_state.*row.flag); break;
        }
    }
    // The tick above raises the coupling only when it changes; the box must follow in every case.
    CheckBoxAnimateMoveClick();

    auto* first = findChild<QWidget*>(QLatin1String(kTabOrder[0]));
    first->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
}

void TFormSetup::ButtonOkClick()
{
    std::optional<std::int32_t> zoomPicked;
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        const SettingControl& c = kControls[at];
        const SettingRow& row = gemrow::kSettingRows[c.row];
        const RowWidgets& widgets = m_widgets[at];
        switch (row.kind) {
        case SettingKind::Text: {
            // Composed and in the code page as every name is; the row cuts it to its capacity.
            const auto typed = gemrow::ToShortString<gemrow::kShortStringLimit>(widgets.edit->text());
            row.setText(m_state, typed.View());
            break;
        }
        case SettingKind::Integer:
            if (widgets.list) {
                // The stored step changes only when the player picks another than the list showed, so that a
                // step a small screen lowered for this run stays the player's choice.
                const std::int32_t picked = widgets.list->currentData().toInt();
                const std::int32_t shown = m_zoom ? m_zoom->ShownStep() : row.integer(m_state);
                if (picked != shown) {
                    row.setInteger(m_state, picked);
                    zoomPicked = picked;
                }
                break;
            }
            // The first ticked button in the table's order sets the value; with none ticked it stays as it is.
            for (std::size_t i = 0; i < c.choices.size(); ++i) {
                if (widgets.choices[i]->isChecked()) {
                    row.setInteger(m_state, c.choices[i].value);
                    break;
                }
            }
            break;
        case SettingKind::Flag: m_state.*row.flag = widgets.box->isChecked(); break; // greyed or not, the tick counts
        }
    }

    // The values above stay in effect even when the file cannot take them; the dialog stays open.
    if (const auto error = gemrow::WriteSettings(m_settings.path, m_state, m_settings.folders)) {
        m_messages.ShowError(error->text);
        return;
    }

    m_services.RepaintGameField();
    m_services.RepaintNextBalls();
    accept();
    // Once the dialog is away, so that only the windows the player returns to are made anew.
    if (zoomPicked && m_zoom)
        m_zoom->ShowStep(*zoomPicked);
}

void TFormSetup::ButtonCancelClick()
{
    reject();
}

void TFormSetup::EditPlayerNameChange(std::size_t at)
{
    // A game that is playing keeps the name under which it was started or loaded.
    if (m_restoringName || m_state.GameStatus != Status::Playing)
        return;
    QLineEdit* edit = m_widgets[at].edit;
    const QString stored = StoredText(at);
    if (edit->text() == stored)
        return;
    m_messages.ShowWarning(QString::fromUtf8(kControls[at].refusedWhilePlaying));
    // Guarded: should the edit hold the stored name differently, the change it raises must not warn again.
    m_restoringName = true;
    edit->setText(stored);
    m_restoringName = false;
}

void TFormSetup::CheckBoxAnimateMoveClick()
{
    // The move sound is heard only during an animated move: a box another enables is greyed while that one is clear.
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        if (kControls[at].enabledBy != kNoRow)
            m_widgets[at].box->setEnabled(m_widgets[ControlOf(kControls[at].enabledBy)].box->isChecked());
    }
}
