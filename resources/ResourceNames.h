// Embedded pictures, found by name without regard to letter case, and sounds, found by their exact names.
#pragma once

#include "SoundCue.h"

#include <QString>

namespace gemrow {

// The resource path of a bitmap ("BallBlue", "cell", ...) or a sound ("SELECT", "VICTORY", ...: SoundName's
// spelling, letter case and all); empty when none.
QString BitmapResource(const QString& name);
QString SoundResource(const QString& name);
// The sound a cue plays.
QString SoundResource(SoundCue cue);

} // namespace gemrow
