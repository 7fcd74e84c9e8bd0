// The sound thread and its six effects.
#include "SoundCues.h"

#include "ResourceNames.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace gemrow {

namespace {

constexpr std::array kCues = {SoundCue::Select, SoundCue::Stop,    SoundCue::Move,
                              SoundCue::Delete, SoundCue::Victory, SoundCue::Fail};

} // namespace

// Owns the effects; every member runs on the sound thread.
class SoundPlayer : public QObject {
public:
    void Load()
    {
        // Without an output device every cue would be skipped anyway; making no effects spares their warnings.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        for (std::size_t i = 0; i < kCues.size(); ++i) {
            const QString path = SoundResource(QLatin1String(SoundCueName(kCues[i])));
            if (path.isEmpty())
                continue;
            auto* effect = new QSoundEffect(this);
            effect->setSource(QUrl(QStringLiteral("qrc") + path));
            m_effects[static_cast<std::size_t>(kCues[i])] = effect;
        }
    }

    void Play(SoundCue cue)
    {
        // Stopped unconditionally: without a device isPlaying() cannot be trusted.
        if (m_current)
            m_current->stop();
        m_current = m_effects[static_cast<std::size_t>(cue)];
        if (m_current)
            m_current->play();
    }

private:
    std::array<QSoundEffect*, kCues.size()> m_effects{};
    QSoundEffect* m_current = nullptr;
};

SoundCues::SoundCues(QObject* parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("Sound cues"));
}

SoundCues::~SoundCues()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    m_thread.wait();
}

void SoundCues::Load()
{
    if (m_player)
        return;
    m_player = new SoundPlayer;
    m_player->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread.start(QThread::HighPriority);
    SoundPlayer* player = m_player;
    QMetaObject::invokeMethod(player, [player] { player->Load(); }, Qt::QueuedConnection);
}

void SoundCues::Play(SoundCue cue)
{
    if (!m_player)
        return;
    SoundPlayer* player = m_player;
    QMetaObject::invokeMethod(player, [player, cue] { player->Play(cue); }, Qt::QueuedConnection);
}

} // namespace gemrow
