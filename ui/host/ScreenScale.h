// The game's zoom as Qt's own scale of every window, on top of whatever scale the player gave every Qt program.
#pragma once

namespace gemrow {

// The scale the player gave every Qt program (QT_SCALE_FACTOR), read as Qt reads it; 1 without one.
double PlayerScale();

// The zoom every window is drawn at now, 1 for the game's own size.
double CurrentWindowZoom();

// Draws every window at zoom (1 for the game's own size) times the player's scale and the screen's ratio. The
// windows shown are made anew at their new size and shown again, each keeping its centre on its screen as far
// as the screen's free area allows (where the display server lets a program place its windows); the active one
// stays active. Without a shown window, nothing is made: what shows later comes at the new size.
void SetWindowZoom(double zoom);

// Back to the game's own size without touching a window, for when none is left.
void ForgetWindowZoom();

} // namespace gemrow
