// The help viewer: the HTML help file shown at a topic's anchor.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace gemrow {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window with file scrolled to anchor; a missing file is reported in the window's own text.
    void ShowTopic(const QString& file, const QString& anchor);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace gemrow
