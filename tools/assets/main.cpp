// gemrow-assets: writes the game's pictures, sounds and icons into a resources folder, the same bytes
// every run. Usage: gemrow-assets <resources folder>
#include "BmpWriter.h"
#include "IcoWriter.h"
#include "PngWriter.h"
#include "Sounds.h"
#include "art/Icon.h"
#include "art/Pictures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The sizes desktops look for in the icon theme, and the name they look under: the application id, which the
// build passes in.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr const char* kAppId = GEMROW_APP_ID;

// Replaces any file already at path. A failure is reported here with the path, so callers only
// have to stop.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // this late, as on a full disk. A failed open shows there too, since the stream keeps its
    // error state.
    file.close();
    if (!file) {
        std::fprintf(stderr, "gemrow-assets: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

bool MakeFolder(const fs::path& path)
{
    // With an error code the call reports failure here instead of throwing. A folder that already
    // exists is no error, so the tool can run again over its own output.
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        std::fprintf(stderr, "gemrow-assets: cannot create %s: %s\n", path.string().c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

// Makes the folders, then writes pictures, sounds, the .ico and the PNG icons in that order. The
// first failure ends the run with 1 and leaves the files already written in place; wrong arguments
// give 2 before anything is touched.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gemrow-assets <resources folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path bitmaps = root / "bitmaps", sounds = root / "sounds", icon = root / "icon";
    if (!MakeFolder(bitmaps) || !MakeFolder(sounds) || !MakeFolder(icon))
        return 1;

    for (const art::Picture& picture : art::DrawPictures(1.0)) {
        // The encoder gives no value when the picture has too many colours for an 8-bit palette,
        // so the result is tested before it is dereferenced.
        const auto bmp = assets::EncodeBmp8(picture.canvas);
        if (!bmp) {
            std::fprintf(stderr, "gemrow-assets: %s needs more than 256 colours\n", picture.name.c_str());
            return 1;
        }
        if (!WriteFile(bitmaps / (picture.name + ".bmp"), *bmp))
            return 1;
    }
    for (const assets::Sound& sound : assets::MakeSounds())
        if (!WriteFile(sounds / (sound.name + ".wav"), sound.wav))
            return 1;
    const auto ico = assets::EncodeIco4(art::DrawIcon(32), art::IconColours());
    if (!ico) {
        std::fprintf(stderr, "gemrow-assets: the 32-pixel icon holds colours outside its palette\n");
        return 1;
    }
    if (!WriteFile(icon / "gemrow.ico", *ico))
        return 1;
    for (int size : kIconSizes) {
        const std::string side = std::to_string(size);
        // The icon theme layout, one folder per size: 48 goes to icons/hicolor/48x48/apps, under
        // the application id.
        const fs::path folder = root / "icons" / "hicolor" / (side + "x" + side) / "apps";
        if (!MakeFolder(folder) || !WriteFile(folder / (std::string(kAppId) + ".png"), assets::EncodePng(art::DrawIcon(size))))
            return 1;
    }
    return 0;
}
