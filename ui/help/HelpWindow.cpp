// A text browser filling the window, the page in the desktop's colour scheme, and a note in place of a missing
// help file.
#include "HelpWindow.h"

#include "GameCaption.h"
#include "SchemeColours.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace gemrow {

namespace {

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.push_back(table);
        CollectTables(child, tables);
    }
}

// A cell with a background of its own is a table's header: on a dark scheme it takes the scheme's button
// colours, as the header of a table in a window does.
bool IsHeaderCell(const QTextTableCell& cell)
{
    return cell.isValid() && cell.format().background().style() != Qt::NoBrush;
}

// The page is written in the colours of a light page. On a dark scheme its texts are drawn as the windows'
// texts are (SchemeColours.h) on what they stand on, its links in the scheme's link colour, and its table
// headers in the scheme's button colours. On a light scheme it stays exactly as written.
void FollowDarkScheme(QTextDocument& page, const QPalette& scheme)
{
    const QColor base = scheme.color(QPalette::Active, QPalette::Base);
    const QColor text = scheme.color(QPalette::Active, QPalette::Text);
    if (!IsDarkScheme(base, text))
        return;
    const QColor button = scheme.color(QPalette::Active, QPalette::Button);
    const QColor buttonText = scheme.color(QPalette::Active, QPalette::ButtonText);
    const QColor link = scheme.color(QPalette::Active, QPalette::Link);

    // Every change is worked out on the page as it was loaded, then made.
    struct Recolour {
        int start, end;
        QColor colour;
        QColor background; // none where the text has no background of its own
    };
    std::vector<Recolour> texts;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QTextTable* table = QTextCursor(block).currentTable();
        const bool header = table && IsHeaderCell(table->cellAt(block.position()));
        const QColor background = header ? button : base;
        const QColor schemeText = header ? buttonText : text;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QColor colour = schemeText; // where the page gives none
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                colour = LinkColourOn(format.foreground().color(), background, schemeText, link);
            else if (format.hasProperty(QTextFormat::ForegroundBrush))
                colour = TextColourOn(format.foreground().color(), background, schemeText);
            // A header's text carries the header's background as its own.
            const QColor textBackground =
                format.hasProperty(QTextFormat::BackgroundBrush) ? background : QColor();
            texts.push_back({fragment.position(), fragment.position() + fragment.length(), colour, textBackground});
        }
    }
    std::vector<QTextTable*> tables;
    CollectTables(page.rootFrame(), tables);

    QTextCursor cursor(&page);
    cursor.beginEditBlock();
    for (const Recolour& change : texts) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(change.colour);
        if (change.background.isValid())
            format.setBackground(change.background);
        cursor.mergeCharFormat(format);
    }
    for (QTextTable* table : tables)
        for (int row = 0; row < table->rows(); ++row)
            for (int col = 0; col < table->columns(); ++col) {
                QTextTableCell cell = table->cellAt(row, col);
                if (cell.row() != row || cell.column() != col || !IsHeaderCell(cell))
                    continue; // a spanned cell is seen once, at its first row and column
                QTextTableCellFormat format = cell.format().toTableCellFormat();
                format.setBackground(button);
                cell.setFormat(format);
            }
    cursor.endEditBlock();
}

} // namespace

// Shows each page it loads in the scheme's colours, and shows it again when the scheme changes.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // A note in place of the page; the page's address stays, so that the page can be loaded again.
    void ShowNote(const QString& note)
    {
        clear();
        setPlainText(note);
        m_page = false;
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(name, type);
        m_page = true;
        FollowDarkScheme(*document(), palette());
    }

    // Here, not in the window: a window hears of a new scheme before its children have taken it.
    void changeEvent(QEvent* event) override
    {
        QTextBrowser::changeEvent(event);
        if (event->type() != QEvent::PaletteChange || !m_page)
            return;
        // Loaded again, so that a page that was dark becomes light again too; the reader stays where he was.
        const int at = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(at);
    }

private:
    bool m_page = false;
};

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new HelpBrowser(this);
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    RetranslateUi();
}

void HelpWindow::RetranslateUi()
{
    setWindowTitle(GameCaption(tr("Помощь")));
    m_browser->setAccessibleName(tr("Помощь"));
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void HelpWindow::ShowTopic(const QString& file, const QString& anchor)
{
    show();
    raise();
    activateWindow();
    if (!QFileInfo(file).isFile()) {
        m_browser->ShowNote(tr("Файл справки не найден: %1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file);
    if (m_browser->source() == url)
        m_browser->reload();
    else
        m_browser->setSource(url);
    m_browser->scrollToAnchor(anchor);
}

void DesktopHelpViewer::ShowTopic(QWidget& owner, const QString& file, const QString& anchor)
{
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(&owner);
    window->ShowTopic(file, anchor);
}

} // namespace gemrow
