// Two widgets of no size that screen readers speak each time one of them shows: how the game says what a turn
// did.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>

class QWidget;

namespace gemrow {

// Screen readers drop name changes of table cells and of anything but the focused object, so a cell's new name
// is never heard; a notification that becomes showing is, wherever the focus is. A hide and a show of one widget
// in one pass of the event loop are not heard, so two take turns: each text shows on the one that has been hidden
// since an earlier pass, and the other hides. They paint nothing, take no focus and no place in any layout: a
// sighted player sees no pixel of them.
class SpokenNotice {
public:
    // The widgets are children of parent.
    explicit SpokenNotice(QWidget* parent);

    // Says text once the event loop turns, after whatever handler is running now has finished. Texts said
    // before that are said as one, in order.
    void Say(const QString& text);
    // Says text at once, with whatever waits, before the caller goes on (to open a dialog, say, which a screen
    // reader then reads after it).
    void SayNow(const QString& text);

    // Hides what shows, already said, so that a window shown anew (at another zoom) does not say it again.
    void Hush();

private:
    void Show();

    std::array<QWidget*, 2> m_lines{};
    int m_shown = 1; // the one showing, if either is
    QStringList m_waiting;
    QTimer m_later;
};

} // namespace gemrow
