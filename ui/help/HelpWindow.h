// The help window of a real run: the HTML help file shown at a topic's anchor.
#pragma once

#include "HelpViewer.h"

#include <QWidget>

namespace gemrow {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window with file scrolled to anchor; a missing file is reported in the window's own text.
    void ShowTopic(const QString& file, const QString& anchor);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    HelpBrowser* m_browser;
};

// One HelpWindow for each owner, made by its first topic and kept with the owner's other windows.
class DesktopHelpViewer final : public HelpViewer {
public:
    void ShowTopic(QWidget& owner, const QString& file, const QString& anchor) override;
};

} // namespace gemrow
