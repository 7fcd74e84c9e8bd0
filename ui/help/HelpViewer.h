// Where the help command shows a topic.
#pragma once

class QString;
class QWidget;

namespace gemrow {

// The help window in a real run (DesktopHelpViewer); a recording one in tests.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // file scrolled to anchor, in a window that belongs to owner.
    virtual void ShowTopic(QWidget& owner, const QString& file, const QString& anchor) = 0;
};

} // namespace gemrow
