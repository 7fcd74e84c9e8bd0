// The game history file on disk: read whole, one game added at its end, or written anew; the lines themselves
// are GameHistory's. Every copy of the game running at once adds to the same file, under the folder lock the
// hall of fame takes.
#pragma once

#include "AtomicFile.h"
#include "FolderLock.h"
#include "GameHistory.h"

#include <QString>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace gemrow {

struct HistoryFileContent {
    // Something is there that could not be opened or read whole (a folder, no permission, a read error): the
    // history shows as empty, and the window may say why.
    bool readFailed = false;
    HistoryContent content; // a missing file is an empty history
};

// Opens the file for reading only, so a read-only file still shows its games; only a regular file is opened.
HistoryFileContent ReadHistoryFile(const QString& path);

enum class HistoryWrite {
    Written,
    Failed,       // nothing was added, and the file is as it was
    OtherVersion, // another version's or another program's file, left as it is
};

// Under the lock on the file's folder (made first when folders are to be made), adds the game's line to the
// end of the file in a single write in append mode; a new or empty file gets the header first, and a last line
// without its LF gets one first. A write that fails part-way, a full disk say, is cut back to the file's size
// before it, so no torn line stays, and a file it made is removed again. What is there is never rewritten. Where the lock cannot be had the line is
// added without it, once patience has run out, as the hall of fame is written. A game whose time
// IsValidLocalTime refuses is not added.
HistoryWrite AppendToHistory(const QString& path, const HistoryGame& game,
                             MissingFolders folders = MissingFolders::Fail,
                             std::chrono::milliseconds patience = FolderLock::kPatience);

// The header and these games, replacing the file at once (ReplaceFileContents), under the folder lock. False
// when the write failed, and when the file there now is another version's, which is left as it is.
[[nodiscard]] bool RewriteHistory(const QString& path, const std::vector<HistoryGame>& games,
                                  MissingFolders folders = MissingFolders::Fail,
                                  std::chrono::milliseconds patience = FolderLock::kPatience);

// The Clear command: one player's games taken out, the file read and written again under one hold of the lock,
// so that a game another copy adds meanwhile is kept. Damaged lines go with it. False as for RewriteHistory,
// and when the file cannot be read.
[[nodiscard]] bool RemovePlayerFromHistory(const QString& path, std::string_view player,
                                           MissingFolders folders = MissingFolders::Fail,
                                           std::chrono::milliseconds patience = FolderLock::kPatience);

// A name as the game keeps it, in code page 1251, as the history file keeps it, in UTF-8.
std::string HistoryPlayerName(std::string_view cp1251Bytes);

} // namespace gemrow
