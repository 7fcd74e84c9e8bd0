// The sound thread, and the module it loads.
#include "DesktopSoundCuePlayer.h"

#include "ResourceNames.h"

#include <QLibrary>

#include <memory>

namespace gemrow {

namespace {

// What the sound thread hands the module: each cue's resource in the cue's slot.
SoundSources CueSources()
{
    SoundSources sources;
    for (std::size_t cue = 0; cue < sources.size(); ++cue)
        sources[cue] = SoundResource(static_cast<SoundCue>(cue));
    return sources;
}

} // namespace

// Holds the module's output; every member runs on the sound thread.
class LoadedSoundModule : public QObject {
public:
    void Load(const QString& module, const SoundSources& sources)
    {
        m_module.setFileName(module);
        const auto make = reinterpret_cast<MakeSoundModuleOutputFunction>(m_module.resolve(kMakeSoundModuleOutputName));
        if (make)
            m_output.reset(make(sources));
    }

    void Play(SoundCue cue)
    {
        if (m_output)
            m_output->Play(cue);
    }

private:
    // Declared first, so the output the module made is gone before anything could unload the module.
    QLibrary m_module;
    std::unique_ptr<SoundModuleOutput> m_output;
};

DesktopSoundCuePlayer::DesktopSoundCuePlayer(QObject* parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("Sound cues"));
}

DesktopSoundCuePlayer::~DesktopSoundCuePlayer()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    m_thread.wait();
}

void DesktopSoundCuePlayer::Load(const QString& module)
{
    if (m_player)
        return;
    const SoundSources sources = CueSources();
    m_player = new LoadedSoundModule;
    m_player->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread.start(QThread::HighPriority);
    LoadedSoundModule* player = m_player;
    QMetaObject::invokeMethod(player, [player, module, sources] { player->Load(module, sources); },
                              Qt::QueuedConnection);
}

void DesktopSoundCuePlayer::Play(SoundCue cue)
{
    if (!m_player)
        return;
    LoadedSoundModule* player = m_player;
    QMetaObject::invokeMethod(player, [player, cue] { player->Play(cue); }, Qt::QueuedConnection);
}

} // namespace gemrow
