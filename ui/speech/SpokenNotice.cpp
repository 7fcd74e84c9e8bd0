// The spoken notice's widgets: their accessible role, and which of the two shows the next text.
#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace gemrow {

namespace {

// One line of the notice: a widget whose only purpose is to be a notification to assistive technologies.
class NoticeLine : public QWidget {
    Q_OBJECT
public:
    explicit NoticeLine(QWidget* parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(NoticeLine::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent)
{
    // Installed when a window is made, so after the application: a factory installed before it would come after
    // Qt's own, which answer first for every class they know.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new NoticeLine(parent);
        m_lines[i]->setObjectName(QStringLiteral("SpokenNotice%1").arg(i + 1));
    }
    m_later.setSingleShot(true);
    m_later.setInterval(0);
    QObject::connect(&m_later, &QTimer::timeout, [this] { Show(); });
}

void SpokenNotice::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    m_waiting << text;
    if (!m_later.isActive())
        m_later.start();
}

void SpokenNotice::SayNow(const QString& text)
{
    if (!text.isEmpty())
        m_waiting << text;
    m_later.stop();
    Show();
}

void SpokenNotice::Hush()
{
    m_lines[static_cast<std::size_t>(m_shown)]->hide();
}

void SpokenNotice::Show()
{
    if (m_waiting.isEmpty())
        return;
    QWidget* hidden = m_lines[static_cast<std::size_t>(1 - m_shown)];
    QWidget* showing = m_lines[static_cast<std::size_t>(m_shown)];
    hidden->setAccessibleName(m_waiting.join(QLatin1Char(' ')));
    m_waiting.clear();
    hidden->show();
    showing->hide();
    m_shown = 1 - m_shown;
}

} // namespace gemrow

#include "SpokenNotice.moc"
