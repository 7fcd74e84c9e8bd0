// The hall of fame written under its folder's lock, merged first with what another copy wrote.
#include "HallStore.h"

#include "HallFile.h"
#include "HallTable.h"

namespace gemrow {

bool StoreHallOfFame(HallState& state, const QString& path, MissingFolders folders,
                     std::chrono::milliseconds patience)
{
    const FolderLock lock = LockFileFolder(path, folders, patience);

    if (!state.HallUnwritten.empty()) {
        const HallFileContent stored = ReadHallFile(path);
        if (stored.status == HallFileStatus::Loaded)
            MergeHallOfFame(state, stored.records);
    }
    if (!WriteHallFile(path, state.HallOfFame, folders)) {
        HallOfFameWriteFailed(state);
        return false;
    }
    HallOfFameWritten(state);
    return true;
}

} // namespace gemrow
