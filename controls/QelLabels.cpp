// TQelLabel and the web and mail links.
#include "QelLabels.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>

namespace {

TQelLinkLabel::AddressOpener& AddressOpenerSlot()
{
    static TQelLinkLabel::AddressOpener opener;
    return opener;
}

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

void TQelLinkLabel::SetAddressOpener(AddressOpener opener)
{
    AddressOpenerSlot() = std::move(opener);
}

TQelLinkLabel::TQelLinkLabel(const QString& prefix, QWidget* parent) : TQelLabel(parent), m_prefix(prefix)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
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
        const QUrl address(Address());
        if (const AddressOpener opener = AddressOpenerSlot())
            opener(address);
        else
            QDesktopServices::openUrl(address);
    }
    Call(SavedOnClick, sender);
}

TQelUrlLabel::TQelUrlLabel(QWidget* parent) : TQelLinkLabel(QStringLiteral("http://"), parent) {}

TQelMailLabel::TQelMailLabel(QWidget* parent) : TQelLinkLabel(QStringLiteral("mailto:"), parent) {}
