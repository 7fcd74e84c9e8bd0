// A text browser filling the window, and a note in place of a missing help file.
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace gemrow {

// Sets up the single browser that shows the help, for reuse by later commands:
// HelpWindows::ShowTopic finds or makes the window under its owner, and HelpWindow::ShowTopic
// fills it. Qt::Window makes it a top-level window of its own even with a parent, which still
// deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Gemrow - Помощь"));
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(QStringLiteral("Помощь"));
    layout->addWidget(m_browser);
}

void HelpWindow::ShowTopic(const QString& file, const QString& anchor)
{
    show();
    raise();
    activateWindow();
    if (!QFileInfo(file).isFile()) {
        m_browser->clear();
        m_browser->setPlainText(QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(file));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file);
    // A page that is already the source is read again from disk, so a changed help file shows its
    // new text.
    if (m_browser->source() == url)
        m_browser->reload();
    else
        m_browser->setSource(url);
    // Comes after loading because url names only the file and carries no anchor.
    m_browser->scrollToAnchor(anchor);
}

void HelpWindows::ShowTopic(QWidget& owner, const QString& file, const QString& anchor)
{
    // The empty name matches any HelpWindow, so each owner keeps one.
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(&owner);
    window->ShowTopic(file, anchor);
}

} // namespace gemrow
