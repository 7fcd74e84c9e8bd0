// The game clock's timer: a one-second repeating timer that starts stopped.
#pragma once

#include <QTimer>

class TQelTimer : public QTimer {
    Q_OBJECT
public:
    explicit TQelTimer(QObject* parent = nullptr);

    // Enabling starts a fresh period: the first tick comes one interval later.
    void setEnabled(bool enabled);
    bool isEnabled() const { return isActive(); }
};
