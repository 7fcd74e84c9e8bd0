// TQelLabel and the web and mail links.
#include "QelLabels.h"

#include "WindowLook.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace {

// A handler is copied before the call: it may assign a new one to the same event while it runs.
void Call(const TQelLabel::Handler& handler, QObject* sender)
{
    if (TQelLabel::Handler run = handler)
        run(sender);
}

} // namespace

TQelLabel::TQelLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TQelLabel::FirstPaint() {}

void TQelLabel::paintEvent(QPaintEvent* event)
{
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
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        Call(OnClick, this); // last: the handler may close or delete the label's window
}

TQelLinkLabel::TQelLinkLabel(const QString& prefix, gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLabel(parent), m_prefix(prefix), m_opener(opener)
{
    gemrow::SetLinkColour(this);
}

QString TQelLinkLabel::Address() const
{
    const QString caption = text();
    return caption.contains(QLatin1Char(':')) ? caption : m_prefix + caption;
}

void TQelLinkLabel::FirstPaint()
{
    TQelLabel::FirstPaint();
    SavedOnClick = OnClick;
    SavedOnMouseEnter = OnMouseEnter;
    SavedOnMouseLeave = OnMouseLeave;
    OnClick = [this](QObject* sender) { LinkClick(sender); };
    OnMouseEnter = [this](QObject* sender) { LinkMouseEnter(sender); };
    OnMouseLeave = [this](QObject* sender) { LinkMouseLeave(sender); };
}

void TQelLinkLabel::LinkMouseEnter(QObject* sender)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    Call(SavedOnMouseEnter, sender);
}

void TQelLinkLabel::LinkMouseLeave(QObject* sender)
{
    unsetCursor();
    QFont plain = font();
    plain.setUnderline(false);
    setFont(plain);
    Call(SavedOnMouseLeave, sender);
}

// Whether the address opened is not asked: a link that cannot be opened simply does nothing.
void TQelLinkLabel::LinkClick(QObject* sender)
{
    if (m_openOnClick) {
        m_opener.Open(QUrl(Address()));
    }
    Call(SavedOnClick, sender);
}

TQelUrlLabel::TQelUrlLabel(gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLinkLabel(QStringLiteral("http://"), opener, parent)
{
}

TQelMailLabel::TQelMailLabel(gemrow::LinkOpener& opener, QWidget* parent)
    : TQelLinkLabel(QStringLiteral("mailto:"), opener, parent)
{
}
