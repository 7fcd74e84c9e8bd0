// What the fuzz targets share: the entry each of them fills, a check that stops the run with a reason, a scratch
// file for the readers that take a path, and window services for games played without a window.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "NullServices.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

// Unlike assert, stays on in release builds: a fuzz target is nothing without its checks.
#define FUZZ_CHECK(condition)                                                                                 \
    do {                                                                                                      \
        if (!(condition)) {                                                                                   \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                     \
        }                                                                                                     \
    } while (false)

namespace gemrow::fuzz {

// What a target does with one input: each target defines it, and FuzzEntry.cpp hands it what libFuzzer, or the
// corpus replay, gives.
void TestOneInput(QByteArrayView bytes);

// A folder for the whole run, in memory where the system has /dev/shm: the writers sync every file they
// replace, and a disk would make that the run's bottleneck.
inline const QTemporaryDir& ScratchDir()
{
    static const QTemporaryDir dir(QDir("/dev/shm").exists() && QFileInfo("/dev/shm").isWritable()
                                       ? QStringLiteral("/dev/shm/gemrow-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/gemrow-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    return dir;
}

inline QString ScratchFile(const char* name)
{
    return ScratchDir().filePath(QString::fromLatin1(name));
}

inline void WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

inline QByteArrayView View(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Services that do nothing, and stop the run when a random search for a free cell does not end.
class Services : public NullServices {
public:
    explicit Services(unsigned seed = 1) : NullServices(seed) {}
    int RandomBelow(int bound) override
    {
        FUZZ_CHECK(bound > 0);
        FUZZ_CHECK(++draws < 100000); // reset before each action
        return NullServices::RandomBelow(bound);
    }
    int draws = 0;
};

} // namespace gemrow::fuzz
