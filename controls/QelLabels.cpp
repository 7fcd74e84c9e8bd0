// TQelLabel and the web and mail links.
#include "QelLabels.h"

#include "WindowLook.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace {

// A handler is copied before the call: it may assign a new one to the same event while it runs.
void Call(const TQelLabel::Handler& handler, QObject* sender)
{
    // An event nobody assigned a handler to yields an empty copy, and the call is skipped.
    if (TQelLabel::Handler run = handler)
        run(sender);
}

} // namespace

TQelLabel::TQelLabel(QWidget* parent) : QLabel(parent)
{
    // Left to guess, QLabel would render a caption that looks like markup as rich text; this way
    // it is shown letter for letter.
    setTextFormat(Qt::PlainText);
}

void TQelLabel::FirstPaint() {}

void TQelLabel::paintEvent(QPaintEvent* event)
{
    // The flag is cleared before the hook runs, so the hook happens once even if it leads to
    // another paint. The link labels take over their handlers in it, not in the constructor, so
    // that handlers assigned in between are kept.
    if (FirstPaintPending) {
        FirstPaintPending = false;
        FirstPaint();
    }
    QLabel::paintEvent(event);
}

void TQelLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Call(OnMouseEnter, this);
}

void TQelLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    Call(OnMouseLeave, this);
}

void TQelLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Only remembers the press; the click is decided on release. Other buttons go to QLabel and
    // leave the flag alone.
    m_leftPressed = true;
    event->accept();
}

// The second press of a double click arrives with this event; its release is no click of its own.
void TQelLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // Press, release, double click, release therefore runs OnClick once, at the first release.
    m_leftPressed = false;
    event->accept();
}

void TQelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // Qt sends the release to the widget that got the press even when the mouse has moved off it,
    // so dragging away before letting go cancels the click.
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        Call(OnClick, this); // last: the handler may close or delete the label's window
}

// The opener is kept by reference, not owned: it must outlive the label.
TQelLinkLabel::TQelLinkLabel(const QString& prefix, gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLabel(parent), m_prefix(prefix), m_opener(opener)
{
    gemrow::SetLinkColour(this);
}

QString TQelLinkLabel::Address() const
{
    const QString caption = text();
    // A colon anywhere marks the caption as a complete address with its own scheme; otherwise the
    // label's prefix goes in front.
    return caption.contains(QLatin1Char(':')) ? caption : m_prefix + caption;
}

void TQelLinkLabel::TakeOverHandlers(Handler click, Handler mouseEnter, Handler mouseLeave)
{
    // Saving must come before assigning, and happen once: otherwise the saved handler would be the
    // label's own, and a click would call itself without end. A handler assigned after the first
    // paint replaces the label's own instead of being chained.
    SavedOnClick = OnClick;
    SavedOnMouseEnter = OnMouseEnter;
    SavedOnMouseLeave = OnMouseLeave;
    OnClick = std::move(click);
    OnMouseEnter = std::move(mouseEnter);
    OnMouseLeave = std::move(mouseLeave);
}

// Entering underlines first, leaving takes the cursor back first.
void TQelLinkLabel::ShowHovered(bool hovered)
{
    if (!hovered)
        unsetCursor();
    QFont face = font();
    face.setUnderline(hovered);
    setFont(face);
    if (hovered)
        setCursor(Qt::PointingHandCursor);
}

// A link that cannot be opened simply does nothing.
void TQelLinkLabel::OpenIfSwitchedOn()
{
    // The address is built from the caption at the time of the click, so a changed caption needs
    // no further step.
    if (m_openOnClick)
        m_opener.Open(QUrl(Address()));
}

TQelUrlLabel::TQelUrlLabel(gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLinkLabel(QStringLiteral("http://"), opener, parent)
{
}

void TQelUrlLabel::FirstPaint()
{
    TQelLinkLabel::FirstPaint();
    TakeOverHandlers([this](QObject* sender) { UrlClick(sender); },
                     [this](QObject* sender) { UrlMouseEnter(sender); },
                     [this](QObject* sender) { UrlMouseLeave(sender); });
}

void TQelUrlLabel::UrlMouseEnter(QObject* sender)
{
    ShowHovered(true);
    // The label's own effect comes first, then the handler its owner had assigned, with the label
    // as sender.
    Call(SavedOnMouseEnter, sender);
}

void TQelUrlLabel::UrlMouseLeave(QObject* sender)
{
    ShowHovered(false);
    Call(SavedOnMouseLeave, sender);
}

void TQelUrlLabel::UrlClick(QObject* sender)
{
    OpenIfSwitchedOn();
    // Stays last: the owner's handler may delete the label, and nothing after it touches a member.
    Call(SavedOnClick, sender);
}

TQelMailLabel::TQelMailLabel(gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLinkLabel(QStringLiteral("mailto:"), opener, parent)
{
}

void TQelMailLabel::FirstPaint()
{
    TQelLinkLabel::FirstPaint();
    // From here on the mail label's events reach the methods below, each of which ends by calling
    // the saved handler.
    TakeOverHandlers([this](QObject* sender) { MailClick(sender); },
                     [this](QObject* sender) { MailMouseEnter(sender); },
                     [this](QObject* sender) { MailMouseLeave(sender); });
}

void TQelMailLabel::MailMouseEnter(QObject* sender)
{
    ShowHovered(true);
    Call(SavedOnMouseEnter, sender);
}

void TQelMailLabel::MailMouseLeave(QObject* sender)
{
    ShowHovered(false);
    Call(SavedOnMouseLeave, sender);
}

void TQelMailLabel::MailClick(QObject* sender)
{
    // Opening comes before the owner's handler, since it still needs the label's caption and
    // opener.
    OpenIfSwitchedOn();
    Call(SavedOnClick, sender);
}
