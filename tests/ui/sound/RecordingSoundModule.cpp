// A sounds' module that plays nothing and keeps what the game hands it, loaded in the sounds' module's place.
#include "RecordingSoundModule.h"

#include <atomic>

namespace {

class SilentOutput final : public gemrow::SoundModuleOutput {
public:
    void Play(gemrow::SoundCue) override {}
};

// Written once on the sound thread, then published; read on the test's thread.
gemrow::SoundSources g_sources;
std::atomic<const gemrow::SoundSources*> g_received{nullptr};

} // namespace

extern "C" Q_DECL_EXPORT gemrow::SoundModuleOutput* GEMROW_MAKE_SOUND_OUTPUT(const gemrow::SoundSources& sources)
{
    g_sources = sources;
    g_received.store(&g_sources, std::memory_order_release);
    return new SilentOutput;
}

extern "C" Q_DECL_EXPORT const gemrow::SoundSources* GEMROW_RECEIVED_SOUND_SOURCES()
{
    return g_received.load(std::memory_order_acquire);
}
