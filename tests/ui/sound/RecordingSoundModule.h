// What the recording sounds' module keeps for the test that loads it: the sources the game handed it.
#pragma once

#include "SoundModuleOutput.h"

// The sources the module's entry was last handed, or null before the entry ran.
using ReceivedSoundSourcesFunction = const gemrow::SoundSources* (*)();
#define GEMROW_RECEIVED_SOUND_SOURCES gemrow_received_sound_sources
inline constexpr const char* kReceivedSoundSourcesName = QT_STRINGIFY(GEMROW_RECEIVED_SOUND_SOURCES);
