// What the program tells assistive technologies, caught through Qt's update handler: no AT-SPI bus needed.
#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace gemrow::test {

struct AccessibleNote {
    QAccessible::Event type;
    const QObject* object;
    int child; // -1 for the object itself
    // What the object (or its child) was, and was called, as the event went out.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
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

    // The names of the objects of one role that events of one type were about, in order.
    QStringList Names(QAccessible::Event type, QAccessible::Role role) const
    {
        QStringList names;
        for (const AccessibleNote& note : notes)
            if (note.type == type && note.role == role)
                names << note.name;
        return names;
    }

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
        if (!s_current)
            return;
        AccessibleNote note{event->type(), event->object(), event->child(), QAccessible::NoRole, {}};
        // An object on its way out is asked nothing.
        QAccessibleInterface* about =
            event->type() == QAccessible::ObjectDestroyed ? nullptr : event->accessibleInterface();
        if (about) {
            note.role = about->role();
            note.name = about->text(QAccessible::Name);
        }
        s_current->notes.append(note);
    }

    inline static AccessibleEvents* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace gemrow::test
