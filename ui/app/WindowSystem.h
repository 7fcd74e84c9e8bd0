// What the program asks of the display server before it connects to it.
#pragma once

namespace gemrow {

// Every window of the game paints with QPainter into shared memory, which every Wayland compositor offers. Left
// to itself, Qt's Wayland client loads its EGL buffer integration on connecting, and with it Mesa's EGL, a DRI
// driver and LLVM: tens of megabytes and milliseconds for nothing. So, unless the player chose an integration,
// this names one that no plug-in provides, keeps the two warnings Qt prints about it off the terminal, and
// takes the name back out of the environment as soon as Qt has read it, so that the programs the game starts
// (the desktop's opener, from the link labels) inherit the player's environment. Call it before the
// application object is made; it does nothing on other display servers.
void UseSharedMemoryBuffers();

} // namespace gemrow
