// The sound cues, played from a thread of their own so that a cue started mid-animation sounds at once.
// The sounds themselves are a module loaded on that thread once a game starts: before, nothing of Qt
// Multimedia or the sound server is in the process.
#pragma once

#include "SoundCuePlayer.h"
#include "SoundModuleOutput.h"

#include <QObject>
#include <QString>
#include <QThread>

namespace gemrow {

class LoadedSoundModule;

class DesktopSoundCuePlayer final : public QObject, public SoundCuePlayer {
    Q_OBJECT
public:
    explicit DesktopSoundCuePlayer(QObject* parent = nullptr);
    ~DesktopSoundCuePlayer() override;

    // Starts the sound thread and loads the module (its path) there; the first call does, later ones change
    // nothing. Until then every cue is skipped; a module that cannot be loaded leaves the game silent.
    void Load(const QString& module) override;

    // Returns at once; the cue cuts off the one still playing. Without an audio device nothing is heard. A cue
    // asked for while the module is still loading plays once it is there.
    void Play(SoundCue cue) override;

private:
    QThread m_thread;
    LoadedSoundModule* m_player = nullptr; // lives in m_thread, deleted there when the thread finishes
};

} // namespace gemrow
