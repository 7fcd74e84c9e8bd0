// Which sound each cue plays: the cue's own lookup, and the table the sound thread hands the sounds' module.
#include "DesktopSoundCuePlayer.h"
#include "ResourceNames.h"

#include <gtest/gtest.h>

#include <iterator>

namespace gemrow {
namespace {

// Which sound each cue plays, spelled out: a cue that sounds another's (two of them, "Select" and "Move", are
// all but the same length) shows here, whether the lookup or the table the sound thread hands on is wrong.
TEST(CueSounds, EachCueHandsOnItsOwnSound)
{
    const struct {
        SoundCue cue;
        const char* resource;
    } kCues[] = {
        {SoundCue::Select, ":/sounds/SELECT.wav"}, {SoundCue::Stop, ":/sounds/STOP.wav"},
        {SoundCue::Move, ":/sounds/MOVE.wav"},     {SoundCue::Delete, ":/sounds/DELETE.wav"},
        {SoundCue::Victory, ":/sounds/VICTORY.wav"}, {SoundCue::Fail, ":/sounds/FAIL.wav"},
    };
    const SoundSources sources = CueSources();
    ASSERT_EQ(sources.size(), std::size(kCues));
    for (const auto& c : kCues) {
        EXPECT_EQ(SoundResource(c.cue).toStdString(), c.resource) << "the cue's own lookup";
        EXPECT_EQ(sources[static_cast<std::size_t>(c.cue)].toStdString(), c.resource) << "the sound thread's table";
    }
}

} // namespace
} // namespace gemrow
