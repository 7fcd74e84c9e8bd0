// TFormStats: the figures, the score over time and its histogram, and the games newest first, for one player or
// everyone; Clear removes the shown games from the file.
#include "TFormStats.h"

#include "GameCaption.h"
#include "HistoryFile.h"
#include "HistoryMessages.h"
#include "PlayTime.h"
#include "ScoreChart.h"
#include "ShortString.h"
#include "ShownNames.h"
#include "WindowLook.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>

namespace gemrow {

// The shown games, newest first, as the table's rows.
class HistoryTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the games by value so that a caller can either copy or move them in. The reset makes
    // an attached view drop its selection and current cell, so a caller that wants a current row
    // must set it after this call, as ShowPlayer does.
    void SetGames(std::vector<HistoryGame> games)
    {
        // The swap has to sit between the begin and end of the reset: a view that asked for rows
        // in between would mix the old row count with the new games.
        beginResetModel();
        m_games = std::move(games);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // The table is flat: a valid parent is a cell, and cells have no children, so only the
        // invalid root index gets rows.
        return parent.isValid() ? 0 : static_cast<int>(m_games.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
            return {};
        // The date and the way the game ended are text and align left; the four number columns
        // between them align right so that their digits line up.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == 0 || index.column() == kColumns - 1
                                           ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        // Turns the file's order round without copying it: with three games, row 0 reads
        // m_games[2], the newest, and row 2 reads m_games[0]. The row must be below rowCount, or
        // the unsigned subtraction wraps.
        const HistoryGame& game = m_games[m_games.size() - 1 - static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case 0: {
            // Padding with zeros gives every date the same length: the 7th of March 2024 at 9:05
            // becomes 2024-03-07 09:05.
            const LocalTime& t = game.ended;
            return QStringLiteral("%1-%2-%3 %4:%5")
                .arg(t.year, 4, 10, QLatin1Char('0'))
                .arg(t.month, 2, 10, QLatin1Char('0'))
                .arg(t.day, 2, 10, QLatin1Char('0'))
                .arg(t.hour, 2, 10, QLatin1Char('0'))
                .arg(t.minute, 2, 10, QLatin1Char('0'));
        }
        case 1: return game.score;
        // The formatter takes its time in days, so the seconds are divided by the 86400 of a day:
        // 5400 seconds go in as 0.0625.
        case 2: return QString::fromStdString(FormatPlayTime(static_cast<double>(game.playSeconds) / 86400.0));
        case 3: return game.moves;
        case 4: return game.lines;
        case 5: return EndName(game.end);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Row headers, and roles other than the text, keep Qt's own answers.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // The titles are translated on each request and not stored, so after a change of language
        // it is enough to tell the view to ask again.
        switch (section) {
        case 0: return TFormStats::tr("Дата");
        case 1: return TFormStats::tr("Счёт");
        case 2: return TFormStats::tr("Время");
        case 3: return TFormStats::tr("Ходы");
        case 4: return TFormStats::tr("Линии");
        case 5: return TFormStats::tr("Конец");
        }
        return {};
    }

    // A new language: the header and the ends' names anew.
    void Retranslate()
    {
        // Of the cells, only those in the last column hold translated words, so the rows' signal
        // covers that column alone. With no games the bottom row would be -1, which makes no valid
        // index, hence the check.
        emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
        if (!m_games.empty())
            emit dataChanged(index(0, kColumns - 1), index(rowCount({}) - 1, kColumns - 1));
    }

private:
    // Must agree with the cases in data and headerData. The last column is singled out by kColumns
    // - 1 for its alignment and its retranslation, so a column added at the end changes both.
    static constexpr int kColumns = 6;

    // A value outside the three endings gives an empty cell.
    static QString EndName(GameEnding end)
    {
        switch (end) {
        case GameEnding::BoardFull: return TFormStats::tr("Поле заполнено");
        case GameEnding::EndCommand: return TFormStats::tr("Закончена");
        case GameEnding::DayOver: return TFormStats::tr("Сутки игры");
        }
        return {};
    }

    std::vector<HistoryGame> m_games; // oldest first, as the file keeps them
};

} // namespace gemrow

namespace {

// No taller than the main window, so that it fits the screen at every zoom step the main window does.
constexpr int kWidth = 520;
constexpr int kHeight = 438;
// The figures in two columns of title and value: the left column's four, then the right column's three.
constexpr int kFigures = 7;
constexpr int kFigureRows = 4;
// Four rows of 16 pixels from 34 end at 98, just above the timeline at 102; another row or a
// taller one means moving everything below.
constexpr int kFigureTop = 34;
constexpr int kFigureRowHeight = 16;

// The parent owns the label. The name is copied into the object, so a caller may pass a temporary
// buffer, as the loop over the figures does.
QLabel* Label(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

TFormStats::TFormStats(const gemrow::GameState& state, gemrow::SystemServices& system,
                       const gemrow::PlayerFile& history, gemrow::MessageBoxes& messages, QWidget* parent)
    : GameDialog(parent, "FormStats", QSize(kWidth, kHeight)), m_state(state), m_system(system),
      m_messages(messages), m_historyFile(history)
{
    // Called from the constructor, this runs this class's own version. While HasControls is false
    // it sets the window title and nothing more.
    RetranslateUi();
}

TFormStats::~TFormStats() = default;

// Makes and places the widgets without their texts, which RetranslateUi supplies, and without
// data, which FormShow supplies. The parts that other methods index by number, the figure labels
// and the table's columns, get their order here.
void TFormStats::CreateControls()
{
    LabelPlayer = Label(this, "LabelPlayer", {8, 8, 60, 21});
    ComboBoxPlayer = new QComboBox(this);
    ComboBoxPlayer->setObjectName(QStringLiteral("ComboBoxPlayer"));
    ComboBoxPlayer->setGeometry(72, 8, 220, 21);
    LabelPlayer->setBuddy(ComboBoxPlayer);
    // This signal also fires when code changes the selection, which is why FormShow blocks it
    // while it refills the list.
    connect(ComboBoxPlayer, &QComboBox::currentIndexChanged, this, &TFormStats::ComboBoxPlayerChange);

    for (int i = 0; i < kFigures; ++i) {
        const bool left = i < kFigureRows;
        // The right column starts again at the top: figure 5 is its row 1, so y is 34 + 16 = 50.
        const int y = kFigureTop + kFigureRowHeight * (left ? i : i - kFigureRows);
        const QByteArray title = "LabelFigureTitle" + QByteArray::number(i);
        const QByteArray value = "LabelFigure" + QByteArray::number(i);
        QLabel* titleLabel = Label(this, title.constData(), left ? QRect(8, y, 150, 16) : QRect(264, y, 160, 16));
        QLabel* valueLabel = Label(this, value.constData(), left ? QRect(160, y, 90, 16) : QRect(428, y, 84, 16));
        valueLabel->setFont(gemrow::PixelFont(gemrow::Face::MsSansSerif, 11, true, QFont::SansSerif));
        // The title names its value for a screen reader.
        titleLabel->setBuddy(valueLabel);
        // The position in these two vectors is the figure's number, which the titles in
        // RetranslateUi and the values in ShowPlayer must follow in the same order.
        m_figureTitles.push_back(titleLabel);
        m_figureValues.push_back(valueLabel);
    }

    ChartScores = new gemrow::ScoreChart(gemrow::ScoreChart::Kind::Timeline, this);
    ChartScores->setObjectName(QStringLiteral("ChartScores"));
    ChartScores->setGeometry(8, 102, 504, 120);
    ChartHistogram = new gemrow::ScoreChart(gemrow::ScoreChart::Kind::Histogram, this);
    ChartHistogram->setObjectName(QStringLiteral("ChartHistogram"));
    ChartHistogram->setGeometry(8, 226, 504, 64);
    // Reached by Tab, so that a screen reader reads what stands for each picture.
    for (gemrow::ScoreChart* chart : {ChartScores, ChartHistogram})
        chart->setFocusPolicy(Qt::TabFocus);

    LabelTrend = Label(this, "LabelTrend", {8, 292, 504, 16});
    LabelSkipped = Label(this, "LabelSkipped", {8, 308, 504, 16});

    // A view doesn't own its model, so the dialog is made the model's parent and deletes it.
    m_table = new gemrow::HistoryTableModel(this);
    TableGames = new QTableView(this);
    TableGames->setObjectName(QStringLiteral("TableGames"));
    TableGames->setGeometry(8, 326, 504, 76);
    TableGames->setModel(m_table);
    TableGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableGames->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrow keys go from game to game.
    TableGames->setTabKeyNavigation(false);
    TableGames->verticalHeader()->hide();
    TableGames->verticalHeader()->setDefaultSectionSize(18);
    TableGames->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first five columns, 340 pixels together; the last one stretches over what
    // remains. The model must be set before this, as a header without sections ignores a width.
    const int widths[] = {112, 60, 64, 52, 52};
    for (int col = 0; col < static_cast<int>(std::size(widths)); ++col)
        TableGames->setColumnWidth(col, widths[col]);

    ButtonClear = new QPushButton(this);
    ButtonClear->setObjectName(QStringLiteral("ButtonClear"));
    ButtonClear->setGeometry(8, 406, 75, 25);
    connect(ButtonClear, &QPushButton::clicked, this, &TFormStats::ButtonClearClick);
    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(437, 406, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormStats::ButtonOkClick);

    // Each call places its second widget after its first, so the pairs form one chain and have to
    // be made in this order.
    setTabOrder(ComboBoxPlayer, ChartScores);
    setTabOrder(ChartScores, ChartHistogram);
    setTabOrder(ChartHistogram, TableGames);
    setTabOrder(TableGames, ButtonClear);
    setTabOrder(ButtonClear, ButtonOk);
}

void TFormStats::RetranslateUi()
{
    setWindowTitle(tr("Статистика Gemrow"));
    // The title above needs no widgets, but everything below would go through pointers that aren't
    // set yet.
    if (!HasControls())
        return;
    LabelPlayer->setText(tr("Игрок:"));
    // In the order of the figure labels: the first four go to the left column, the last three to
    // the right.
    const QString titles[kFigures] = {tr("Сыграно игр:"),        tr("Лучший счёт:"),     tr("Средний счёт:"),
                                      tr("Медиана счёта:"),      tr("Среднее время игры:"), tr("Очков в минуту:"),
                                      tr("Игр за последние 7 дней:")};
    for (int i = 0; i < kFigures; ++i)
        m_figureTitles[static_cast<std::size_t>(i)]->setText(titles[i]);
    TableGames->setAccessibleName(tr("Игры"));
    ChartHistogram->setAccessibleDescription(tr("Сколько игр набрали какой счёт"));
    ButtonClear->setText(tr("Очистить"));
    ButtonOk->setText(tr("OK"));
    // The figures, the trend sentence and the first entry of the player list hold translated text
    // too. On a visible dialog FormShow builds them again, which also reads the file and selects
    // the current player; a hidden one gets them at its next showing.
    m_table->Retranslate();
    if (isVisible())
        FormShow();
}

void TFormStats::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from the minimised application, not a new showing.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

QString TFormStats::ShownName(const std::string& utf8)
{
    // The list holds names in the history's form, so the default name is put into that form before
    // comparing. A match is shown the way the rest of the game shows the default name; other names
    // appear as stored.
    const std::string defaultName = gemrow::HistoryPlayerName(gemrow::kDefaultPlayerName);
    if (utf8 == defaultName)
        return gemrow::ShownPlayerName(gemrow::kDefaultPlayerName);
    return QString::fromStdString(utf8);
}

// Reads the file, rebuilds the player list with the current player selected, then fills the rest
// through ShowPlayer. It runs at each showing, after a change of language and after Clear.
void TFormStats::FormShow()
{
    // Read afresh each time: the history is nothing the game holds, and another copy may have added to it.
    m_history = gemrow::ReadHistoryFile(m_historyFile.path).content;
    const std::string current = gemrow::HistoryPlayerName(m_state.PlayerName.View());
    // A current player without games is put in front, so the search below always finds the name
    // and its index stays within the list.
    m_names = gemrow::PlayersIn(m_history.games);
    if (std::find(m_names.begin(), m_names.end(), current) == m_names.end())
        m_names.insert(m_names.begin(), current);

    // Clearing, adding and selecting would each call ShowPlayer, some of them while the list is
    // half filled. With the signals blocked, it is called once, by hand, at the end.
    const QSignalBlocker quiet(ComboBoxPlayer);
    ComboBoxPlayer->clear();
    ComboBoxPlayer->addItem(tr("Все игроки"));
    for (const std::string& name : m_names)
        ComboBoxPlayer->addItem(ShownName(name));
    // Entry 0 stands for all players, so names are shifted by one: the second of m_names is entry
    // 2.
    ComboBoxPlayer->setCurrentIndex(
        1 + static_cast<int>(std::find(m_names.begin(), m_names.end(), current) - m_names.begin()));
    ShowPlayer();
    ComboBoxPlayer->setFocus();
}

std::vector<gemrow::HistoryGame> TFormStats::ShownGames() const
{
    // Both 0, all players, and -1, an empty list, give the whole history. Entry 3 reads
    // m_names[2], so the list and m_names must be filled together.
    const int index = ComboBoxPlayer->currentIndex();
    if (index <= 0)
        return m_history.games;
    return gemrow::GamesOf(m_history.games, m_names[static_cast<std::size_t>(index - 1)]);
}

// Shows the selected player's games from the history already in memory, without touching the file.
// FormShow must have run first, and the titles must be set, since the spoken figures are built
// from them.
void TFormStats::ShowPlayer()
{
    const std::vector<gemrow::HistoryGame> games = ShownGames();
    const gemrow::HistoryFigures figures = gemrow::FiguresOf(games, m_system.LocalNow());
    const auto decimal = [](double value) { return QString::number(value, 'f', 1); };
    // One value for each title, in the same order. Without games the two counts still show a
    // number, while the best score and the averages show a dash instead of a misleading zero.
    const QString values[kFigures] = {
        QString::number(figures.games),
        games.empty() ? QStringLiteral("-") : QString::number(figures.best),
        games.empty() ? QStringLiteral("-") : decimal(figures.averageScore),
        games.empty() ? QStringLiteral("-") : decimal(figures.medianScore),
        games.empty() ? QStringLiteral("-")
                      : QString::fromStdString(gemrow::FormatPlayTime(figures.averagePlaySeconds / 86400.0)),
        games.empty() ? QStringLiteral("-") : decimal(figures.pointsPerMinute),
        QString::number(figures.lastSevenDays),
    };
    // Joins each title with its value, and the pairs with commas, into one description.
    QStringList figuresSaid;
    for (int i = 0; i < kFigures; ++i) {
        m_figureValues[static_cast<std::size_t>(i)]->setText(values[i]);
        figuresSaid << m_figureTitles[static_cast<std::size_t>(i)]->text() + QLatin1Char(' ') + values[i];
    }
    // A screen reader gives the figures with the picture's sentence, as the picture takes the focus.
    ChartScores->setAccessibleDescription(figuresSaid.join(QStringLiteral(", ")));

    std::vector<gemrow::ChartGame> chartGames;
    chartGames.reserve(games.size());
    for (const gemrow::HistoryGame& game : games)
        chartGames.push_back({gemrow::UtcSeconds(game.ended), game.score});
    // The hall's lowest score, once the hall holds ten results: the score a game must beat to enter it.
    std::optional<std::int32_t> reference;
    const std::int32_t tenth = m_state.HallOfFame[gemrow::kHallRankedPlaces - 1].Points;
    if (tenth > 0)
        reference = tenth;
    // The timeline gets a copy of the games and the histogram takes the vector itself, so the
    // histogram has to come second. It has no mean line and no reference score.
    ChartScores->SetGames(chartGames, gemrow::RollingMean(games), reference);
    ChartHistogram->SetGames(std::move(chartGames), {}, std::nullopt);

    const QString sentence = TrendSentence(gemrow::TrendOf(games));
    LabelTrend->setText(sentence);
    ChartScores->setAccessibleName(sentence);
    ChartHistogram->setAccessibleName(tr("Гистограмма счёта"));
    // Counted over the whole file, so the number stays the same whichever player is selected.
    const std::size_t skipped = m_history.skipped;
    LabelSkipped->setText(skipped > 0 ? tr("Пропущено повреждённых строк файла: %1").arg(skipped) : QString());
    LabelSkipped->setVisible(skipped > 0);
    // Must come before a row is made current, because the reset inside clears the current cell.
    m_table->SetGames(games);
    // The newest game is where the table's keyboard starts, and what a screen reader reads as the table takes the
    // focus.
    if (!games.empty())
        TableGames->setCurrentIndex(m_table->index(0, 0));
    // Another version's file is left as it is.
    ButtonClear->setEnabled(!games.empty() && m_history.kind == gemrow::HistoryFileKind::Ours);
}

QString TFormStats::TrendSentence(const gemrow::HistoryTrend& trend)
{
    using Kind = gemrow::HistoryTrend::Kind;
    // The kind decides which numbers are read: the number of games when there are few, both
    // averages for a rise or a fall, and the later average alone when nothing changed.
    switch (trend.kind) {
    case Kind::FewGames: return tr("Сыграно игр: %1.").arg(trend.games);
    case Kind::Rose: return tr("За последние 10 игр средний счёт вырос с %1 до %2.").arg(trend.before).arg(trend.after);
    case Kind::Fell: return tr("За последние 10 игр средний счёт упал с %1 до %2.").arg(trend.before).arg(trend.after);
    case Kind::Same: return tr("За последние 10 игр средний счёт не изменился: %1.").arg(trend.after);
    }
    return {};
}

void TFormStats::ComboBoxPlayerChange()
{
    ShowPlayer();
}

// Removes what the list selects: entry 0 replaces the history with no games, another entry removes
// that player's. The question uses the name as shown, the removal the name as stored in m_names,
// since the two can differ for the default player.
void TFormStats::ButtonClearClick()
{
    const int index = ComboBoxPlayer->currentIndex();
    const QString question = index <= 0 ? tr("Удалить из истории все игры всех игроков?")
                                        : tr("Удалить из истории все игры игрока %1?").arg(ComboBoxPlayer->currentText());
    if (!m_messages.Confirm(gemrow::GameCaption(tr("Статистика")), question))
        return;
    // Under the file's lock, read again: what another copy added since the window opened is kept.
    const bool written = index <= 0 ? gemrow::RewriteHistory(m_historyFile.path, {}, m_historyFile.folders)
                                    : gemrow::RemovePlayerFromHistory(m_historyFile.path,
                                                                      m_names[static_cast<std::size_t>(index - 1)],
                                                                      m_historyFile.folders);
    // A failed write is reported, and the dialog is filled again in either case, so it shows what
    // the file really holds. The selection returns to the current player.
    if (!written)
        m_messages.ShowError(gemrow::HistoryWriteFailedMessage());
    FormShow();
}

void TFormStats::ButtonOkClick()
{
    // Nothing is left to save here, as Clear writes to the file at once.
    accept();
}
