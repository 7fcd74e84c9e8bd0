// TQelTimer.
#include "TQelTimer.h"

TQelTimer::TQelTimer(QObject* parent) : QTimer(parent)
{
    setInterval(1000);
    setSingleShot(false);
    setTimerType(Qt::CoarseTimer);
}

void TQelTimer::setEnabled(bool enabled)
{
    if (enabled)
        start();
    else
        stop();
}
