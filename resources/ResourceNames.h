// Embedded pictures, sounds and the icon, found by name without regard to letter case.
#pragma once

#include <QString>

namespace gemrow {

// The resource path of a bitmap ("BallBlue", "cell", ...) or a sound ("Select", "VICTORY", ...); empty when none.
QString BitmapResource(const QString& name);
QString SoundResource(const QString& name);
QString IconResource();

} // namespace gemrow
