// The sound cues' module: the cues' samples, converted once to one format, played through one audio output
// on the thread that asked for them.
#include "SoundModuleOutput.h"
#include "WaveSamples.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <memory>
#include <type_traits>

namespace gemrow {
namespace {

// Qt's sound effect stops its stream as soon as the whole of a short sample has been handed over, before the
// sound server has played it, and so loses short cues now and then. This output keeps the stream until the
// server has had time to play what it was given, and only then lets it go, so no cue is lost and an idle game
// keeps no stream open.
class CueOutput : public SoundModuleOutput {
public:
    explicit CueOutput(const SoundSources& sources)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no audio device: every cue is skipped
        for (std::size_t i = 0; i < sources.size(); ++i) {
            QFile file(sources[i]);
            if (!sources[i].isEmpty() && file.open(QIODevice::ReadOnly))
                m_samples[i] = DecodeWave(file.readAll());
        }
        QAudioFormat format;
        format.setSampleRate(kCueRate);
        format.setChannelCount(kCueChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_release.setSingleShot(true);
        QObject::connect(&m_release, &QTimer::timeout, [this] { m_sink->stop(); });
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, [this](QAudio::State state) {
            // All of the cue is with the server: what it still holds plays out within a buffer's length.
            if (state == QAudio::IdleState)
                m_release.start(BufferedMilliseconds() + 200);
        });
    }

    ~CueOutput() override
    {
        if (m_sink)
            m_sink->stop();
    }

    int BufferedMilliseconds() const
    {
        return static_cast<int>(m_sink->format().durationForBytes(static_cast<qint32>(m_sink->bufferSize())) / 1000);
    }

    void Play(SoundCue cue) override
    {
        if (!m_sink)
            return;
        const QByteArray& samples = m_samples[static_cast<std::size_t>(cue)];
        m_release.stop();
        m_sink->stop(); // a new cue cuts off the one still playing
        m_playing.close();
        if (samples.isEmpty())
            return;
        m_playing.setData(samples);
        m_playing.open(QIODevice::ReadOnly);
        m_sink->start(&m_playing);
    }

private:
    std::array<QByteArray, kSoundCueCount> m_samples;
    QBuffer m_playing;
    QTimer m_release;
    std::unique_ptr<QAudioSink> m_sink; // last: it reads m_playing until it is gone
};

} // namespace
} // namespace gemrow

extern "C" Q_DECL_EXPORT gemrow::SoundModuleOutput* GEMROW_MAKE_SOUND_OUTPUT(const gemrow::SoundSources& sources)
{
    return new gemrow::CueOutput(sources);
}
static_assert(std::is_same_v<decltype(&GEMROW_MAKE_SOUND_OUTPUT), gemrow::MakeSoundModuleOutputFunction>);
