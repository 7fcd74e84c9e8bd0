// Embedded pictures, sounds and the icon, found by name without regard to letter case.
#pragma once

#include "SoundCue.h"

#include <QString>

namespace gemrow {

// The resource path of a bitmap ("BallBlue", "cell", ...) or a sound ("Select", "VICTORY", ...); empty when none.
QString BitmapResource(const QString& name);
QString SoundResource(const QString& name);
// The sound a cue plays.
QString SoundResource(SoundCue cue);
QString IconResource();

} // namespace gemrow
