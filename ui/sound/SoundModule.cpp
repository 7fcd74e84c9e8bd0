// The sound cues' module: one Qt sound effect per cue, on the thread that asked for them.
#include "SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace gemrow {
namespace {

class SoundEffects : public SoundOutput {
public:
    explicit SoundEffects(const SoundSources& sources)
    {
        // Without an output device every cue would be skipped anyway; making no effects spares their warnings.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].isEmpty())
                continue;
            m_effects[i] = std::make_unique<QSoundEffect>();
            m_effects[i]->setSource(QUrl(QStringLiteral("qrc") + sources[i]));
        }
    }

    void Play(SoundCue cue) override
    {
        // Stopped unconditionally: without a device isPlaying() cannot be trusted.
        if (m_current)
            m_current->stop();
        m_current = m_effects[static_cast<std::size_t>(cue)].get();
        if (m_current)
            m_current->play();
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, 6> m_effects;
    QSoundEffect* m_current = nullptr;
};

} // namespace
} // namespace gemrow

extern "C" Q_DECL_EXPORT gemrow::SoundOutput* gemrow_make_sound_output(const gemrow::SoundSources& sources)
{
    return new gemrow::SoundEffects(sources);
}
