// The game clock's timer: a one-second repeating timer that starts stopped.
#pragma once

#include <QTimer>

class TQelTimer : public QTimer {
    Q_OBJECT
public:
    explicit TQelTimer(QObject* parent = nullptr);

    // Enabling a stopped timer starts a fresh period: the first tick comes one interval later.
    // Enabling a running timer, or disabling a stopped one, changes nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return isActive(); }
};
