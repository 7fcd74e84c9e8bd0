// The six sound cues, played from a thread of their own so that a cue started mid-animation sounds at once.
#pragma once

#include "WindowServices.h"

#include <QObject>
#include <QThread>

namespace gemrow {

class SoundPlayer;

class SoundCues : public QObject {
    Q_OBJECT
public:
    explicit SoundCues(QObject* parent = nullptr);
    ~SoundCues() override;

    // Starts the sound thread and loads the effects there. Until then every cue is skipped.
    void Load();
    bool IsLoaded() const { return m_player != nullptr; }

    // Returns at once; the cue cuts off the one still playing. Without an audio device nothing is heard.
    void Play(SoundCue cue);

private:
    QThread m_thread;
    SoundPlayer* m_player = nullptr; // lives in m_thread, deleted there when the thread finishes
};

} // namespace gemrow
