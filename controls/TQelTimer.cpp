// The precise one-second interval, and starting or stopping by one switch.
#include "TQelTimer.h"

TQelTimer::TQelTimer(QObject* parent) : QTimer(parent)
{
    setInterval(1000);
    setSingleShot(false);
    // A coarse timer may fire up to 5 % early, and the caption would then skip a second now and then.
    setTimerType(Qt::PreciseTimer);
}

void TQelTimer::setEnabled(bool enabled)
{
    if (enabled == isActive())
        return;
    if (enabled)
        start();
    else
        stop();
}
