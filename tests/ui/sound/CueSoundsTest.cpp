// Which sound each cue plays: the cue's own lookup, and what the sound thread hands the sounds' module it loads.
#include "DesktopSoundCuePlayer.h"
#include "RecordingSoundModule.h"
#include "ResourceNames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace gemrow {
namespace {

// Loads the recording module as a game loads the sounds' module, and reads back what the sound thread handed it;
// nothing when the module was not made within ten seconds.
std::optional<SoundSources> SourcesHandedToTheModule()
{
    int argc = 1;
    char name[] = "gemrow_test_cue_sounds";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv); // the sound thread runs an event loop
    const QString module = QStringLiteral(GEMROW_RECORDING_SOUND_MODULE);
    DesktopSoundCuePlayer cues;
    cues.Load(module);
    QLibrary library(module);
    const auto received = reinterpret_cast<ReceivedSoundSourcesFunction>(library.resolve(kReceivedSoundSourcesName));
    if (!received)
        return std::nullopt;
    const QDeadlineTimer deadline(10000);
    while (!received() && !deadline.hasExpired())
        QThread::msleep(5);
    if (!received())
        return std::nullopt;
    return *received();
}

// Which sound each cue plays, spelled out: a cue that sounds another's (two of them, "Select" and "Move", are
// all but the same length) shows here, whether the lookup or what the sound thread hands on is wrong.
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
    const std::optional<SoundSources> sources = SourcesHandedToTheModule();
    ASSERT_TRUE(sources) << "the sound thread made no output of the module";
    ASSERT_EQ(sources->size(), std::size(kCues));
    for (const auto& c : kCues) {
        EXPECT_EQ(SoundResource(c.cue).toStdString(), c.resource) << "the cue's own lookup";
        EXPECT_EQ((*sources)[static_cast<std::size_t>(c.cue)].toStdString(), c.resource) << "the sound thread's table";
    }
}

} // namespace
} // namespace gemrow
