// TFormTop10: the ten best results in a string grid, with OK and Clear.
#include "TFormTop10.h"

#include "Cp1251.h"
#include "HallFile.h"
#include "HallMessages.h"
#include "HallStore.h"
#include "HallTable.h"
#include "PlayTime.h"
#include "ShownNames.h"
#include "WindowLook.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>
#include <optional>

namespace {

// Header, then the ten places and the eleventh slot, which lies below the visible rows.
constexpr int kColumns = 4;
constexpr int kDataRows = gemrow::kHallSlotsWithNewcomer;
constexpr int kRowHeight = 24;
constexpr int kColumnWidths[kColumns] = {50, 101, 60, 70};
// A Qt section holds its cell and the grid line after it; the sizes above are the cells' own. So the
// header and ten rows fill the grid's place exactly, and the eleventh row stays hidden below them.
constexpr int kGridLine = 1;

} // namespace

TFormTop10::TFormTop10(gemrow::HallState& state, gemrow::WindowServices& services,
                       const gemrow::PlayerFile& hallOfFame, gemrow::MessageBoxes& messages, QWidget* parent)
    : GameDialog(parent, "FormTop10", QSize(301, 329)), m_state(state), m_services(services), m_messages(messages),
      m_hallFile(hallOfFame)
{
    RetranslateUi();
    FormCreate();
}

void TFormTop10::CreateControls()
{
    StringGridTop10 = new QTableWidget(kDataRows, kColumns, this);
    StringGridTop10->setObjectName(QStringLiteral("StringGridTop10"));
    StringGridTop10->setGeometry(6, 8, 288, 278);
    StringGridTop10->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, 13));
    StringGridTop10->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    StringGridTop10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridTop10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridTop10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridTop10->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridTop10->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGridTop10->setAutoScroll(false); // the current row may be the hidden eleventh
    StringGridTop10->setWordWrap(false);
    StringGridTop10->verticalHeader()->hide();
    StringGridTop10->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGridTop10->verticalHeader()->setMinimumSectionSize(1);
    StringGridTop10->verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    QHeaderView* header = StringGridTop10->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setFixedHeight(kRowHeight + kGridLine);
    header->setFont(StringGridTop10->font()); // some platform themes give headers a font of their own
    for (int row = 0; row < kDataRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            StringGridTop10->setItem(row, col, new QTableWidgetItem);
    for (int col = 0; col < kColumns; ++col) {
        StringGridTop10->setColumnWidth(col, kColumnWidths[col] + kGridLine);
        StringGridTop10->setHorizontalHeaderItem(col, new QTableWidgetItem);
    }
    // Disabled so that nobody can select or scroll, yet drawn in the colours of an enabled grid, with the
    // current cell marked, whatever the desktop's scheme.
    gemrow::FollowScheme(StringGridTop10, [header](QWidget& grid) {
        QPalette palette = grid.palette();
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
                                QPalette::Button, QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        grid.setPalette(palette);
        header->setPalette(palette);
    });
    StringGridTop10->setEnabled(false);

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(8, 296, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormTop10::ButtonOkClick);
    ButtonClear = new QPushButton(this);
    ButtonClear->setObjectName(QStringLiteral("ButtonClear"));
    ButtonClear->setGeometry(217, 296, 75, 25);
    connect(ButtonClear, &QPushButton::clicked, this, &TFormTop10::ButtonClearClick);

    setTabOrder(ButtonOk, StringGridTop10);
    setTabOrder(StringGridTop10, ButtonClear);
}

void TFormTop10::RetranslateUi()
{
    setWindowTitle(tr("Рекорды Gemrow"));
    if (!HasControls())
        return;
    const QString headers[kColumns] = {tr("Место"), tr("Имя"), tr("Очки"), tr("Время")};
    for (int col = 0; col < kColumns; ++col)
        StringGridTop10->horizontalHeaderItem(col)->setText(headers[col]);
    StringGridTop10->setAccessibleName(tr("Рекорды"));
    ButtonOk->setText(tr("OK"));
    ButtonClear->setText(tr("Очистить"));
    // The default name of an empty slot or a player's shows in the language in use.
    ShowTable();
}

void TFormTop10::FormCreate()
{
    // The defaults stand, with nothing to write, unless the file gives ten records.
    gemrow::ResetHallOfFame(m_state);
    const gemrow::HallFileContent file = gemrow::ReadHallFile(m_hallFile.path);
    if (file.status == gemrow::HallFileStatus::Loaded)
        std::copy(file.records.begin(), file.records.end(), m_state.HallOfFame.begin());
    else if (const std::optional<QString> message = gemrow::HallReadMessage(file.status))
        m_messages.ShowError(*message);
    // Puts a file written out of order in rank order; writes nothing, since nothing changed.
    RefreshHallOfFame();
}

void TFormTop10::RefreshHallOfFame()
{
    gemrow::RankHallOfFame(m_state);
    bool written = true;
    // Another copy of the game may have written the file since this one read it: its results join ours.
    if (m_state.HallDirty)
        written = gemrow::StoreHallOfFame(m_state, m_hallFile.path, m_hallFile.folders);
    // Before its first showing the dialog has no grid yet; making it fills it.
    if (HasControls())
        ShowTable();
    if (!written)
        m_messages.ShowError(gemrow::HallWriteFailedMessage());
    m_services.UpdateScoreLabels();
}

void TFormTop10::ShowTable()
{
    for (int row = 0; row < gemrow::kHallRankedPlaces; ++row) {
        const gemrow::THallEntry& entry = m_state.HallOfFame[row];
        StringGridTop10->item(row, 0)->setText(QString::number(row + 1));
        StringGridTop10->item(row, 1)->setText(gemrow::ShownPlayerName(entry.Name.View()));
        StringGridTop10->item(row, 2)->setText(QString::number(entry.Points));
        StringGridTop10->item(row, 3)->setText(QString::fromStdString(gemrow::FormatPlayTime(entry.GameTime)));
    }
}

void TFormTop10::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFormTop10::FormShow()
{
    RefreshHallOfFame();
    // With place 11 the marked cell lies in the hidden row and nothing visible is marked.
    StringGridTop10->setCurrentCell(std::clamp(m_state.HallPlace, 1, gemrow::kHallSlotsWithNewcomer) - 1, 0);
    StringGridTop10->scrollToTop();
    ButtonOk->setFocus();
}

void TFormTop10::ButtonOkClick()
{
    accept();
}

void TFormTop10::ButtonClearClick()
{
    // No confirmation: the file is rewritten with ten default records at once, without reading it again, and
    // this run's results that never reached it are dropped with the rest.
    gemrow::ClearHallOfFame(m_state);
    RefreshHallOfFame();
}
