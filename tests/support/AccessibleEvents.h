// What the program tells assistive technologies, caught through Qt's update handler: no AT-SPI bus needed.
#pragma once

#include <QAccessible>
#include <QList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace gemrow::test {

struct AccessibleNote {
    QAccessible::Event type;
    const QObject* object;
    int child; // -1 for the object itself
    friend bool operator==(const AccessibleNote&, const AccessibleNote&) = default;
};

// Records every event while it lives. Accessibility is on meanwhile, as a screen reader's bus would switch it on:
// Qt passes on no event while it is off.
class AccessibleEvents {
public:
    AccessibleEvents()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    ~AccessibleEvents()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The children named by the events of one type about one object, in order; -1 for the object itself.
    QList<int> Children(QAccessible::Event type, const QObject* object) const
    {
        QList<int> children;
        for (const AccessibleNote& note : notes)
            if (note.type == type && note.object == object)
                children << note.child;
        return children;
    }

    QList<AccessibleNote> notes;

private:
    static QPlatformAccessibility* Platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Record(QAccessibleEvent* event)
    {
        if (s_current)
            s_current->notes.append({event->type(), event->object(), event->child()});
    }

    inline static AccessibleEvents* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace gemrow::test
