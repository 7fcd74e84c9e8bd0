// Every asset is embedded, a picture found whatever the letter case of its name, a sound by its exact name; the
// generator, run afresh, reproduces the committed files, the icon theme's PNGs among them, byte for byte.
#include "AssetNames.h"
#include "ResourceNames.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace assettest;

namespace {

TEST(Embedding, EveryPictureIsFoundWhateverTheLetterCase)
{
    for (const QString& name : PictureNames()) {
        const QString expected = ":/bitmaps/" + name + ".bmp";
        for (const QString& asked : {name, name.toLower(), name.toUpper()}) {
            EXPECT_EQ(gemrow::BitmapResource(asked), expected) << qPrintable(asked);
        }
        EXPECT_TRUE(QFile::exists(expected)) << qPrintable(expected);
    }
    EXPECT_EQ(QDir(":/bitmaps").entryList(QDir::Files).size(), 31);
}

// The game asks for a cue's sound by the cue, and finds it under the cues' one table of names, letter case and
// all: another spelling of a name finds nothing, so a table and files that disagree cannot pass unseen.
TEST(Embedding, EveryCueIsFoundByItsNameExactly)
{
    for (std::size_t i = 0; i < gemrow::kSoundCueCount; ++i) {
        const auto cue = static_cast<gemrow::SoundCue>(i);
        const QString name = QString::fromLatin1(gemrow::SoundName(cue));
        EXPECT_EQ(gemrow::SoundResource(cue), ":/sounds/" + name + ".wav") << qPrintable(name);
        EXPECT_EQ(gemrow::SoundResource(name), ":/sounds/" + name + ".wav") << qPrintable(name);
        const QString mixed = name.left(1) + name.mid(1).toLower(); // "Select", "Victory", ...
        for (const QString& other : {mixed, name.toLower()})
            EXPECT_TRUE(gemrow::SoundResource(other).isEmpty()) << qPrintable(other);
    }
    EXPECT_EQ(SoundNames().size(), 6);
    EXPECT_EQ(QDir(":/sounds").entryList(QDir::Files).size(), 6);
}

TEST(Embedding, UnknownNamesFindNothing)
{
    for (const char* name : {"", "Ball", "BallOrange", "Cell.bmp", "NextBlu"})
        EXPECT_TRUE(gemrow::BitmapResource(QString::fromLatin1(name)).isEmpty()) << name;
    for (const char* name : {"", "Beep", "SELECT.wav"})
        EXPECT_TRUE(gemrow::SoundResource(QString::fromLatin1(name)).isEmpty()) << name;
}

QStringList AssetFiles(const QString& root)
{
    QStringList files;
    for (const char* folder : {"bitmaps", "sounds", "icon", "icons"}) {
        QDirIterator it(root + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

TEST(Regeneration, GeneratorReproducesTheCommittedFiles)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QStringLiteral(GEMROW_ASSET_TOOL), {out.path()});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the generator did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QString committed = QStringLiteral(GEMROW_RESOURCE_DIR);
    const QStringList files = AssetFiles(out.path());
    EXPECT_EQ(files.size(), 31 + 6 + 1 + 7); // pictures, sounds, the icon file, the icon theme's sizes
    EXPECT_EQ(files, AssetFiles(committed)) << "run tools/make-assets.sh and commit the result";
    for (const QString& file : files) {
        EXPECT_TRUE(ReadAll(out.filePath(file)) == ReadAll(committed + "/" + file))
            << qPrintable(file) << " differs: run tools/make-assets.sh and commit the result";
    }
}

} // namespace
