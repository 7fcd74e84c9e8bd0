// The main window: construction, layout, menu, the handlers of its commands and grids, and its services.
#include "TFormMain.h"

#include "AccessibleBoard.h"
#include "BoldCaption.h"
#include "ClientArea.h"
#include "DrawGrid.h"
#include "GameCaption.h"
#include "GameLanguage.h"
#include "GamePaths.h"
#include "PlayTime.h"
#include "ShownNames.h"
#include "TFormAbout.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormStats.h"
#include "TFormTop10.h"
#include "TQelTimer.h"
#include "TurnNarrator.h"
#include "WindowLook.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

using namespace gemrow;

namespace {

const QColor kWindowColor(240, 202, 166);

// A caption label in the window's face and height, bold; it takes its text, and its size from it, with the
// window's other texts.
QLabel* TitleLabel(QWidget* parent, const char* name, QPoint place, const QColor& color)
{
    auto* label = new BoldCaption(QString(), parent->font(), parent);
    label->setObjectName(QLatin1String(name));
    SetTextColour(label, color);
    label->move(place);
    return label;
}

// A fixed-size score in large serif figures, centred at the top of its box.
QLabel* ScoreLabel(QWidget* parent, const char* name, const QRect& box, const QColor& color)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(PixelFont(Face::TimesNewRoman, 24, true, QFont::Serif));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(label, color);
    label->setGeometry(box);
    return label;
}

gemrow::ShiftState ToShiftState(const GridMouse& mouse)
{
    gemrow::ShiftState shift = 0;
    if (mouse.modifiers & Qt::ShiftModifier)
        shift |= gemrow::ShiftKey;
    if (mouse.modifiers & Qt::ControlModifier)
        shift |= gemrow::CtrlKey;
    if (mouse.modifiers & Qt::AltModifier)
        shift |= gemrow::AltKey;
    if (mouse.buttons & Qt::LeftButton)
        shift |= gemrow::LeftButtonHeld;
    if (mouse.buttons & Qt::RightButton)
        shift |= gemrow::RightButtonHeld;
    if (mouse.buttons & Qt::MiddleButton)
        shift |= gemrow::MiddleButtonHeld;
    if (mouse.doubleClick)
        shift |= gemrow::DoubleClick;
    return shift;
}

bool ToEngineButton(Qt::MouseButton button, gemrow::MouseButton& out)
{
    switch (button) {
    case Qt::LeftButton: out = gemrow::MouseButton::Left; return true;
    case Qt::RightButton: out = gemrow::MouseButton::Right; return true;
    case Qt::MiddleButton: out = gemrow::MouseButton::Middle; return true;
    default: return false;
    }
}

} // namespace

TFormMain::TFormMain(gemrow::HostServices host, gemrow::GameDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_host(host), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(gemrow::GameCaption());
    setWindowIcon(gemrow::GameIcon());
    setFont(gemrow::WindowFont());

    CreateComponents();
    CreateMenu();
    RetranslateUi();
    // The window takes exactly the menu bar plus the client area and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());

    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::CreateComponents()
{
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    m_clientArea->setFixedSize(kClientArea);
    m_clientArea->setAutoFillBackground(true);
    setCentralWidget(m_clientArea);

    QWidget* client = m_clientArea;
    m_ui.LabelGameScoreTitle = TitleLabel(client, "LabelGameScoreTitle", {25, 4}, TextColour::Blue);
    m_ui.LabelGameScore = ScoreLabel(client, "LabelGameScore", {23, 18, 60, 26}, TextColour::Blue);
    m_ui.LabelNextBalls = TitleLabel(client, "LabelNextBalls", {137, 4}, TextColour::Green);

    m_ui.DrawGridNextBalls = new DrawGrid(kNextCount, 1, QSize(art::kPreview, art::kPreview), 1, client);
    m_ui.DrawGridNextBalls->setObjectName(QStringLiteral("DrawGridNextBalls"));
    m_ui.DrawGridNextBalls->move(151, 19);
    m_ui.DrawGridNextBalls->setCellPainter(
        [this](int col, int row, const QRect& rect, QPainter& painter) {
            DrawGridNextBallsDrawCell(col, row, rect, painter);
        });
    connect(m_ui.DrawGridNextBalls, &DrawGrid::clicked, this, &TFormMain::DrawGridNextBallsClick);

    m_ui.LabelBestScoreTitle = TitleLabel(client, "LabelBestScoreTitle", {293, 4}, TextColour::Red);
    m_ui.LabelBestScore = ScoreLabel(client, "LabelBestScore", {285, 18, 60, 26}, TextColour::Red);
    // A player with low vision, on a high-contrast scheme, reads the captions and scores at 7:1 on the
    // scheme's own face; the board and the strip keep their colours.
    FollowSchemeOnFace(m_clientArea, kWindowColor,
                       {{m_ui.LabelGameScoreTitle, TextColour::Blue},
                        {m_ui.LabelGameScore, TextColour::Blue},
                        {m_ui.LabelNextBalls, TextColour::Green},
                        {m_ui.LabelBestScoreTitle, TextColour::Red},
                        {m_ui.LabelBestScore, TextColour::Red}});

    m_ui.DrawGridGameField = new DrawGrid(kBoardSize, kBoardSize, QSize(art::kTile, art::kTile), 0, client);
    m_ui.DrawGridGameField->setObjectName(QStringLiteral("DrawGridGameField"));
    m_ui.DrawGridGameField->move(4, 49);
    m_ui.DrawGridGameField->setCellPainter(
        [this](int col, int row, const QRect& rect, QPainter& painter) {
            DrawGridGameFieldDrawCell(col, row, rect, painter);
        });
    connect(m_ui.DrawGridGameField, &DrawGrid::mousePressed, this, &TFormMain::DrawGridGameFieldMouseDown);
    connect(m_ui.DrawGridGameField, &DrawGrid::mouseReleased, this, &TFormMain::DrawGridGameFieldMouseUp);

    // A whole game from the keyboard: the board takes the focus with a cell cursor, and Tab leads to the strip.
    // Only the board takes the focus from a click, so a mouse player never sees the strip's focus frame.
    m_ui.DrawGridGameField->setKeyboardUse(DrawGrid::KeyboardUse::CellCursor);
    m_ui.DrawGridGameField->setFocusPolicy(Qt::StrongFocus);
    m_ui.DrawGridNextBalls->setKeyboardUse(DrawGrid::KeyboardUse::Button);
    m_ui.DrawGridNextBalls->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_ui.DrawGridGameField, m_ui.DrawGridNextBalls);
    m_ui.DrawGridGameField->setFocus();

    // For assistive technologies: the board has a name of its own, the strip takes its caption's, the scores
    // are labelled by their titles, and the cells name what they show.
    m_ui.LabelNextBalls->setBuddy(m_ui.DrawGridNextBalls);
    m_ui.LabelGameScoreTitle->setBuddy(m_ui.LabelGameScore);
    m_ui.LabelBestScoreTitle->setBuddy(m_ui.LabelBestScore);
    m_accessible = std::make_unique<AccessibleBoard>(m_state, m_ui.DrawGridGameField, m_ui.DrawGridNextBalls,
                                                     m_ui.LabelGameScore);
    m_narrator = std::make_unique<TurnNarrator>(m_state, client);

    m_ui.GameTimer = m_clock.Timer();
    connect(m_ui.GameTimer, &QTimer::timeout, this, &TFormMain::GameTimerTimer);
}

void TFormMain::CreateMenu()
{
    auto item = [this](QMenu* menu, const char* name, const QKeySequence& shortcut, bool enabled,
                       void (TFormMain::*handler)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenuBar* bar = menuBar();
    // Desktops that show menus outside the window take only the entries that open a drop-down, and
    // "Настройки" is a command on the bar itself: the bar stays in the window.
    bar->setNativeMenuBar(false);
    // Only the client area takes the window colour: the bar inherits the desktop's colours, and so takes a new
    // scheme with the rest of the desktop.

    m_ui.MenuGame = bar->addMenu(QString());
    m_ui.MenuGame->setObjectName(QStringLiteral("MenuGame"));
    m_ui.MenuNew = item(m_ui.MenuGame, "MenuNew", Qt::Key_F2, true, &TFormMain::MenuNewClick);
    m_ui.MenuLoad = item(m_ui.MenuGame, "MenuLoad", Qt::CTRL | Qt::Key_L, true, &TFormMain::MenuLoadClick);
    m_ui.MenuSave = item(m_ui.MenuGame, "MenuSave", Qt::CTRL | Qt::Key_S, false, &TFormMain::MenuSaveClick);
    m_ui.MenuEnd = item(m_ui.MenuGame, "MenuEnd", Qt::CTRL | Qt::Key_E, false, &TFormMain::MenuEndClick);
    m_ui.MenuPause = item(m_ui.MenuGame, "MenuPause", Qt::Key_F12, false, &TFormMain::MenuPauseClick);
    m_ui.MenuBack = item(m_ui.MenuGame, "MenuBack", Qt::CTRL | Qt::Key_Z, false, &TFormMain::MenuBackClick);
    m_ui.MenuGame->addSeparator()->setObjectName(QStringLiteral("MenuGameDelimiter"));
    m_ui.MenuExit = item(m_ui.MenuGame, "MenuExit", {}, true, &TFormMain::MenuExitClick);

    m_ui.MenuSetup = bar->addAction(QString());
    m_ui.MenuSetup->setObjectName(QStringLiteral("MenuSetup"));
    connect(m_ui.MenuSetup, &QAction::triggered, this, &TFormMain::MenuSetupClick);

    m_ui.MenuHelp = bar->addMenu(QString());
    m_ui.MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    m_ui.MenuTop10 = item(m_ui.MenuHelp, "MenuTop10", {}, true, &TFormMain::MenuTop10Click);
    m_ui.MenuStats = item(m_ui.MenuHelp, "MenuStats", Qt::Key_F9, true, &TFormMain::MenuStatsClick);
    m_ui.MenuHelp->addSeparator()->setObjectName(QStringLiteral("MenuHelpDelimiter"));
    m_ui.MenuViewHelp = item(m_ui.MenuHelp, "MenuViewHelp", Qt::Key_F1, true, &TFormMain::MenuViewHelpClick);
    m_ui.MenuAbout = item(m_ui.MenuHelp, "MenuAbout", {}, true, &TFormMain::MenuAboutClick);
}

void TFormMain::RetranslateUi()
{
    // The captions take their new width; the scores and the board keep their places.
    const auto caption = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->adjustSize();
    };
    caption(m_ui.LabelGameScoreTitle, tr("Ваш счет:"));
    caption(m_ui.LabelNextBalls, tr("Следующие три:"));
    caption(m_ui.LabelBestScoreTitle, tr("Рекорд:"));
    m_ui.DrawGridGameField->setAccessibleName(tr("Игровое поле"));

    m_ui.MenuGame->setTitle(tr("Игра"));
    m_ui.MenuNew->setText(tr("Новая"));
    m_ui.MenuLoad->setText(tr("Загрузить"));
    m_ui.MenuSave->setText(tr("Сохранить"));
    m_ui.MenuEnd->setText(tr("Закончить"));
    m_ui.MenuPause->setText(tr("Пауза"));
    m_ui.MenuBack->setText(tr("Отменить ход"));
    m_ui.MenuExit->setText(tr("Выход"));
    m_ui.MenuSetup->setText(tr("Настройки"));
    m_ui.MenuHelp->setTitle(tr("?", "the help menu"));
    m_ui.MenuTop10->setText(tr("Рекорды"));
    m_ui.MenuStats->setText(tr("Статистика"));
    m_ui.MenuViewHelp->setText(tr("Помощь"));
    m_ui.MenuAbout->setText(tr("О программе"));

    m_ui.LabelBestScore->setToolTip(BestScoreHint());
    m_clock.Retranslate();
}

void TFormMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TFormMain::FormCreate()
{
    m_host.system.Randomize();
    m_state.ResetGameStatus();
    m_state.FirstNewGame = true;
    m_state.UndoAvailable = false;
    m_state.SetPreview(gemrow::kDefaultPreviewMode);
    m_pictures.Load();
}

void TFormMain::FormShow()
{
    UpdateScoreLabels();
}

void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The sounds load when a game first starts: the start-up and an idle window carry nothing of them, and no cue
// can sound before a game runs.
void TFormMain::NewGame()
{
    m_host.sounds.Load(m_host.paths.soundPlugin);
    m_engine.NewGame();
}

void TFormMain::EndGame(GameEnding ending)
{
    m_engine.EndGame(ending);
}

void TFormMain::MenuNewClick()
{
    if (m_state.FirstNewGame)
        m_dialogs.Setup().exec();
    m_narrator->Begin(TurnNarrator::Command::NewGame);
    NewGame();
    m_narrator->Finish(TurnKind::NewGame);
}

void TFormMain::GameTimerTimer()
{
    m_narrator->Begin(TurnNarrator::Command::ClockTick);
    if (m_clock.Tick())
        EndGame(GameEnding::DayOver);
    m_narrator->Finish(TurnKind::Nothing);
}

void TFormMain::MenuSaveClick()
{
    m_savedGames.Save();
}

void TFormMain::MenuLoadClick()
{
    m_host.sounds.Load(m_host.paths.soundPlugin); // a loaded game plays on at once
    m_narrator->Begin(TurnNarrator::Command::Load);
    const bool loaded = m_savedGames.Load();
    m_narrator->Finish(loaded ? TurnKind::Load : TurnKind::Nothing);
}

void TFormMain::MenuEndClick()
{
    m_narrator->Begin(TurnNarrator::Command::EndCommand);
    EndGame(GameEnding::EndCommand);
    m_narrator->Finish(TurnKind::Nothing);
}

void TFormMain::MenuPauseClick()
{
    m_awayPause.PauseAndMinimise();
}

void TFormMain::MenuBackClick()
{
    m_narrator->Begin(TurnNarrator::Command::Undo);
    m_engine.MenuBackClick();
    m_narrator->Finish(TurnKind::Undo);
}

void TFormMain::MenuExitClick()
{
    close();
}

void TFormMain::MenuSetupClick()
{
    m_dialogs.Setup().exec();
}

void TFormMain::MenuTop10Click()
{
    m_dialogs.Top10().exec();
}

void TFormMain::MenuStatsClick()
{
    m_dialogs.Stats().exec();
}

void TFormMain::MenuAboutClick()
{
    m_dialogs.About().exec();
}

void TFormMain::MenuViewHelpClick()
{
    // The help window reads the file afresh each time, so a help file put in place (or removed) since the last
    // command shows.
    m_host.help.ShowTopic(*this, HelpFileIn(m_host.paths.help, LanguageInUse()), QStringLiteral("Content"));
}

void TFormMain::DrawGridGameFieldDrawCell(int col, int row, const QRect& rect, QPainter& painter)
{
    BoardPictures::Draw(painter, rect, m_pictures.ForBoardCell(m_state, col, row, BoardPictures::PaintRatio(painter)));
}

void TFormMain::DrawGridNextBallsDrawCell(int col, int, const QRect& rect, QPainter& painter)
{
    BoardPictures::Draw(painter, rect, m_pictures.ForStripCell(m_state, col, BoardPictures::PaintRatio(painter)));
}

void TFormMain::DrawGridGameFieldMouseDown(const GridMouse& mouse)
{
    gemrow::MouseButton button;
    if (!ToEngineButton(mouse.button, button))
        return;
    m_engine.DrawGridGameFieldMouseDown(button, ToShiftState(mouse), mouse.cell.x(), mouse.cell.y());
}

void TFormMain::DrawGridGameFieldMouseUp(const GridMouse& mouse)
{
    gemrow::MouseButton button;
    if (!ToEngineButton(mouse.button, button))
        return;
    m_narrator->Begin(TurnNarrator::Command::BoardRelease);
    const ReleaseResult result =
        m_engine.DrawGridGameFieldMouseUp(button, ToShiftState(mouse), mouse.cell.x(), mouse.cell.y());
    switch (result) {
    case ReleaseResult::Ignored: m_narrator->Finish(TurnKind::Nothing); break;
    case ReleaseResult::Selected: m_narrator->Finish(TurnKind::Selection); break;
    case ReleaseResult::Moved: m_narrator->Finish(TurnKind::Move); break;
    case ReleaseResult::NoPath: m_narrator->Finish(TurnKind::NoPath); break;
    }
}

void TFormMain::DrawGridNextBallsClick()
{
    m_narrator->Begin(TurnNarrator::Command::StripClick);
    const bool dropped = m_engine.DrawGridNextBallsClick();
    m_narrator->Finish(dropped ? TurnKind::StripDrop : TurnKind::Nothing);
}

// Window services.

void TFormMain::RepaintGameField()
{
    m_ui.DrawGridGameField->repaint();
    m_accessible->Changed();
}

void TFormMain::RepaintNextBalls()
{
    m_ui.DrawGridNextBalls->repaint();
    m_accessible->Changed();
}

void TFormMain::UpdateScoreLabels()
{
    m_ui.LabelGameScore->setText(QString::number(m_state.Score));
    const THallEntry& best = m_state.HallOfFame[0];
    m_ui.LabelBestScore->setText(QString::number(best.Points));
    m_ui.LabelBestScore->setToolTip(BestScoreHint());
    m_accessible->Changed();
    m_narrator->ScoreShown();
}

QString TFormMain::BestScoreHint() const
{
    // No hint for an empty table: the label then shows no tooltip at all.
    const THallEntry& best = m_state.HallOfFame[0];
    if (best.Points <= 0)
        return {};
    return tr("%1 - %2", "the best result's player name and play time")
        .arg(ShownPlayerName(best.Name.View()), QString::fromStdString(FormatPlayTime(best.GameTime)));
}

void TFormMain::SetMenuEnabled(gemrow::MenuItem item, bool enabled)
{
    switch (item) {
    case gemrow::MenuItem::MenuBack: m_ui.MenuBack->setEnabled(enabled); break;
    case gemrow::MenuItem::MenuPause: m_ui.MenuPause->setEnabled(enabled); break;
    case gemrow::MenuItem::MenuSave: m_ui.MenuSave->setEnabled(enabled); break;
    case gemrow::MenuItem::MenuEnd: m_ui.MenuEnd->setEnabled(enabled); break;
    }
}

void TFormMain::StartGameTimer()
{
    m_clock.StartTimer();
}

void TFormMain::StopGameTimer()
{
    m_clock.StopTimer();
}

void TFormMain::PlaySoundCue(gemrow::SoundCue cue)
{
    m_host.sounds.Play(cue);
}

void TFormMain::ShowResultDialog()
{
    m_narrator->GameOver();
    m_dialogs.Result().exec();
}

void TFormMain::HushNotices()
{
    m_narrator->Hush();
}

void TFormMain::SayNotice(const QString& text)
{
    m_narrator->Say(text);
}
