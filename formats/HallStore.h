// The hall of fame's write for a copy of the game that may not be the only one running: the file's folder
// locked, another copy's results kept, and the table's record of what is still to be written kept up.
#pragma once

#include "AtomicFile.h"
#include "FolderLock.h"
#include "GameState.h"

#include <QString>

#include <chrono>

namespace gemrow {

// Under the lock on the file's folder (made first when folders are to be made), a run with unwritten results
// reads the file again and enters them into its records (MergeHallOfFame), so what another copy wrote since the
// start-up read is kept; a file that cannot be read again leaves the table as it is, without a word. Then slots
// 1 to 10 are written as WriteHallFile writes them, and the table notes the write's outcome (HallOfFameWritten,
// HallOfFameWriteFailed). Where the lock cannot be had, the same happens without it, once patience has run out.
// Clear comes here with no unwritten results, so the file is not read again. False when the write failed.
[[nodiscard]] bool StoreHallOfFame(HallState& state, const QString& path,
                                   MissingFolders folders = MissingFolders::Fail,
                                   std::chrono::milliseconds patience = FolderLock::kPatience);

} // namespace gemrow
