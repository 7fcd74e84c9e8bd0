// TFormSetup: the player name, the preview mode, the sounds, the animations, the balls' marks, the zoom and the
// language.
#include "TFormSetup.h"

#include "Cp1251.h"
#include "GameLanguage.h"
#include "SettingsFile.h"
#include "SettingsTable.h"
#include "ShownNames.h"
#include "WindowLook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

using gemrow::SettingKind;
using gemrow::SettingRow;
using gemrow::Status;

namespace {

// A control's object name, place in its parent and caption: the game's own text, which the dialog shows in the
// language in use where a translator marked it (QT_TRANSLATE_NOOP), and as it stands otherwise.
struct Frame {
    const char* name = nullptr;
    QRect place;
    const char* text = nullptr;
};

// The group boxes the settings stand in; each is made with the first control it holds.
enum class Group { None, Next, Animation, Sound, View, Language };
constexpr Frame kGroups[] = {
    {},
    {"GroupBoxNext", {8, 56, 129, 105}, QT_TRANSLATE_NOOP("TFormSetup", " Следующие шары ")},
    {"GroupBoxAnimation", {144, 8, 153, 81}, QT_TRANSLATE_NOOP("TFormSetup", " Анимация ")},
    {"GroupBoxSound", {144, 96, 153, 153}, QT_TRANSLATE_NOOP("TFormSetup", " Звук ")},
    // In the free space below the preview group, so every other control keeps its place.
    {"GroupBoxView", {8, 168, 129, 89}, QT_TRANSLATE_NOOP("TFormSetup", " Вид ")},
    // Across the dialog, in the free space above the buttons: the dialog keeps its size.
    {"GroupBoxLanguage", {8, 264, 289, 42}, QT_TRANSLATE_NOOP("TFormSetup", " Язык ")},
};

// One radio button or list entry of a setting and the value it stands for: an integer's number, or a text's bytes.
struct Choice {
    std::int32_t value = 0;
    Frame frame;
    std::string_view stored{};
};

using gemrow::PreviewMode;
using gemrow::ToInteger;
constexpr Choice kPreviewChoices[] = {
    {ToInteger(PreviewMode::None),
     {"RadioButtonNextNone", {8, 24, 113, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Не показывать")}},
    {ToInteger(PreviewMode::Colors),
     {"RadioButtonNextColors", {8, 48, 113, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Только цвета")}},
    {ToInteger(PreviewMode::ColorsAndCells),
     {"RadioButtonNextCells", {8, 72, 113, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Цвета и на поле")}},
};

// The languages' entries, the desktop's first; each language is named in itself, whatever the language in use.
constexpr auto LanguageChoices()
{
    std::array<Choice, gemrow::kLanguages.size() + 1> choices{};
    choices[0] = {0, {nullptr, {}, QT_TRANSLATE_NOOP("TFormSetup", "Как на рабочем столе")}, ""};
    for (std::size_t i = 0; i < gemrow::kLanguages.size(); ++i)
        choices[i + 1] = {0, {nullptr, {}, gemrow::kLanguages[i].name.data()}, gemrow::kLanguages[i].code};
    return choices;
}
constexpr auto kLanguageChoices = LanguageChoices();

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

// How the dialog shows one row of the settings table: an edit with its caption or a drop-down list of choices for
// a text, radio buttons for an integer (OK takes the first ticked) or a drop-down list with its caption, a box for
// a flag. A list's caption may be its group's title.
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
    Text("Player", "Name", {"LabelPlayerName", {8, 8, 129, 13}, QT_TRANSLATE_NOOP("TFormSetup", "Имя игрока:")},
         {"EditPlayerName", {8, 23, 129, 21}},
         QT_TRANSLATE_NOOP("TFormSetup", "Имя игрока во время игры редактировать нельзя!")),
    Choices("Next", "ShowNext", Group::Next, kPreviewChoices),
    Box("Animation", "Delete", Group::Animation,
        {"CheckBoxAnimateDelete", {8, 24, 129, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Удаление линии")}),
    Box("Animation", "Move", Group::Animation,
        {"CheckBoxAnimateMove", {8, 48, 129, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Перемещение шара")}),
    Box("Sound", "Delete", Group::Sound,
        {"CheckBoxSoundDelete", {8, 24, 137, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Удаление линии")}),
    Box("Sound", "Select", Group::Sound,
        {"CheckBoxSoundSelect", {8, 48, 137, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Выделенный шар")}),
    // The move sound is heard only during an animated move; greyed, its tick stays and counts.
    Box("Sound", "Move", Group::Sound,
        {"CheckBoxSoundMove", {8, 72, 137, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Перемещение шара")},
        gemrow::SettingAt("Animation", "Move")),
    Box("Sound", "Stop", Group::Sound,
        {"CheckBoxSoundStop", {8, 96, 137, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Переместить нельзя")}),
    Box("Sound", "Result", Group::Sound,
        {"CheckBoxSoundResult", {8, 120, 137, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Победа / неудача")}),
    Box("Board", "Marks", Group::View,
        {"CheckBoxBallMarks", {8, 24, 113, 17}, QT_TRANSLATE_NOOP("TFormSetup", "Значки на шарах")}),
    DropDown("Board", "Zoom", Group::View, {"LabelZoom", {8, 46, 113, 13}, QT_TRANSLATE_NOOP("TFormSetup", "Масштаб:")},
             {"ComboBoxZoom", {8, 61, 113, 21}}, kZoomChoices),
    DropDown("Player", "Language", Group::Language, {}, {"ComboBoxLanguage", {8, 15, 273, 21}}, kLanguageChoices),
};

constexpr Frame kButtonOk{"ButtonOk", {72, 312, 75, 25}, QT_TRANSLATE_NOOP("TFormSetup", "OK")};
constexpr Frame kButtonCancel{"ButtonCancel", {160, 312, 75, 25}, QT_TRANSLATE_NOOP("TFormSetup", "Отмена")};

// The move-animation box comes before the delete-animation box, although it stands below it; the marks and the
// zoom follow the preview group, beneath which they stand, and the language, below the sounds, comes last before
// the buttons. The first takes the focus when the dialog shows.
constexpr const char* kTabOrder[] = {"EditPlayerName",       "RadioButtonNextNone", "RadioButtonNextColors",
                                     "RadioButtonNextCells", "CheckBoxBallMarks",   "ComboBoxZoom",
                                     "CheckBoxSoundDelete",  "CheckBoxSoundSelect", "CheckBoxSoundMove",
                                     "CheckBoxSoundStop",    "CheckBoxSoundResult", "ComboBoxLanguage",
                                     "ButtonOk",             "ButtonCancel",        "CheckBoxAnimateMove",
                                     "CheckBoxAnimateDelete"};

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
        // A text's list stands in a group, whose title is its caption; every entry of it names bytes to keep.
        bool textChoices = !c.choices.empty() && c.frame.name && c.group != Group::None;
        for (const Choice& choice : c.choices)
            textChoices = textChoices && choice.stored.size() <= gemrow::kSettingRows[c.row].capacity;
        const bool fits = kind == SettingKind::Text
                              ? (c.choices.empty() ? c.frame.name && c.label.name : textChoices)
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
    return QCoreApplication::translate("TFormSetup", frame.text);
}

QString FromBytes(std::string_view bytes)
{
    return gemrow::FromCp1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

TFormSetup::TFormSetup(gemrow::GameState& state, gemrow::WindowServices& services,
                       const gemrow::PlayerFile& settings, gemrow::MessageBoxes& messages, QWidget* parent)
    : GameDialog(parent, "FormSetup", QSize(305, 348)), m_state(state), m_services(services), m_messages(messages),
      m_settings(settings)
{
    RetranslateUi();
    FormCreate();
}

void TFormSetup::CreateControls()
{
    // Each control shows its row's default until the dialog shows the stored settings; its texts come with the
    // language's, RetranslateUi.
    m_groups.assign(std::size(kGroups), nullptr);
    QGroupBox** groups = m_groups.data();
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
            }
            parent = group;
        }
        RowWidgets& widgets = m_widgets[at];
        switch (row.kind) {
        case SettingKind::Text: {
            if (!c.choices.empty()) {
                widgets.list = Place<QComboBox>(parent, c.frame);
                ListTextChoices(at);
                break;
            }
            auto* label = widgets.label = Place<QLabel>(parent, c.label);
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
                auto* label = widgets.label = Place<QLabel>(parent, c.label);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                widgets.list = Place<QComboBox>(parent, c.frame);
                label->setBuddy(widgets.list);
                ListChoices(at);
                break;
            }
            for (const Choice& choice : c.choices)
                widgets.choices.push_back(Place<QRadioButton>(parent, choice.frame));
            TickChoice(at, row.defaultNumber);
            break;
        case SettingKind::Flag:
            widgets.box = Place<QCheckBox>(parent, c.frame);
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
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormSetup::ButtonOkClick);
    ButtonCancel = Place<QPushButton>(this, kButtonCancel);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormSetup::ButtonCancelClick);

    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(findChild<QWidget*>(QLatin1String(kTabOrder[i - 1])),
                    findChild<QWidget*>(QLatin1String(kTabOrder[i])));
}

void TFormSetup::RetranslateUi()
{
    setWindowTitle(tr("Настройки Gemrow"));
    if (!HasControls())
        return;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        if (m_groups[group])
            m_groups[group]->setTitle(Caption(kGroups[group]));
    }
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        const SettingControl& c = kControls[at];
        RowWidgets& widgets = m_widgets[at];
        if (widgets.label)
            widgets.label->setText(Caption(c.label));
        if (widgets.box)
            widgets.box->setText(Caption(c.frame));
        for (std::size_t i = 0; i < widgets.choices.size(); ++i)
            widgets.choices[i]->setText(Caption(c.choices[i].frame));
        if (widgets.list && !widgets.label && c.group != Group::None) {
            // A list without a caption of its own is named by its group's title.
            widgets.list->setAccessibleName(Caption(kGroups[static_cast<std::size_t>(c.group)]).trimmed());
            for (int i = 0; i < widgets.list->count() && i < static_cast<int>(c.choices.size()); ++i)
                widgets.list->setItemText(i, Caption(c.choices[static_cast<std::size_t>(i)].frame));
        }
    }
    ButtonOk->setText(Caption(kButtonOk));
    ButtonCancel->setText(Caption(kButtonCancel));
}

QString TFormSetup::StoredText(std::size_t at) const
{
    // The one text typed into an edit is the player's name: the default one shows in the language in use.
    return gemrow::ShownPlayerName(gemrow::kSettingRows[kControls[at].row].text(m_state));
}

void TFormSetup::ListTextChoices(std::size_t at)
{
    const std::string_view stored = gemrow::kSettingRows[kControls[at].row].text(m_state);
    const std::span<const Choice> choices = kControls[at].choices;
    QComboBox* list = m_widgets[at].list;
    if (list->count() == 0) {
        for (const Choice& choice : choices)
            list->addItem(Caption(choice.frame));
    }
    // A stored text no entry names shows as the first entry: for the language, the desktop's.
    int shown = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].stored == stored)
            shown = static_cast<int>(i);
    }
    list->setCurrentIndex(shown);
    m_widgets[at].shownChoice = shown;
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
        case SettingKind::Text:
            if (m_widgets[at].list) {
                ListTextChoices(at);
                break;
            }
            m_widgets[at].shownText = StoredText(at);
            m_widgets[at].edit->setText(m_widgets[at].shownText);
            break;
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
    bool languagePicked = false;
    for (std::size_t at = 0; at < std::size(kControls); ++at) {
        const SettingControl& c = kControls[at];
        const SettingRow& row = gemrow::kSettingRows[c.row];
        const RowWidgets& widgets = m_widgets[at];
        switch (row.kind) {
        case SettingKind::Text: {
            // A text the player left as it showed keeps its stored bytes: the default name stays the same in the
            // file whatever the language, and so does a stored word the list does not know.
            if (widgets.list) {
                const int picked = widgets.list->currentIndex();
                if (picked >= 0 && picked != widgets.shownChoice) {
                    row.setText(m_state, c.choices[static_cast<std::size_t>(picked)].stored);
                    languagePicked = true;
                }
                break;
            }
            if (widgets.edit->text() == widgets.shownText)
                break;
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
    // Every window speaks the new language at once; the game in play goes on as it was.
    if (languagePicked)
        gemrow::UseStoredLanguage(m_state.LanguageChoice.View());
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
    m_messages.ShowWarning(tr(kControls[at].refusedWhilePlaying));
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
