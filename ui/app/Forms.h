// The program's six windows, each created once at start-up and reached through one process-wide reference, and
// the statistics dialog, created when it is first opened.
#pragma once

#include "GameDialogs.h"
#include "GamePaths.h"
#include "HostServices.h"

class TFormMain;
class TFormPass;
class TFormAbout;
class TFormSetup;
class TFormTop10;
class TFormResult;
class TFormStats;

extern TFormMain* FormMain;
extern TFormPass* FormPass;
extern TFormAbout* FormAbout;
extern TFormSetup* FormSetup;
extern TFormTop10* FormTop10;
extern TFormResult* FormResult;
extern TFormStats* FormStats;

namespace gemrow {

// Creates the six windows in their order; the settings file is read by FormSetup's creation and the hall of fame
// file by FormTop10's, so both see FormMain's defaults and overwrite them.
// The windows keep host's services until DestroyForms; FormMain opens the dialogs through FormDialogs.
void CreateForms(const PlayerFile& settings, const PlayerFile& hallOfFame, HostServices host);

// The dialogs as their references name them at the moment a window asks; the statistics dialog is made then, the
// first time.
GameDialogs& FormDialogs();

// Destroys them in the reverse order, so no dialog outlives the game state it refers to.
void DestroyForms();

} // namespace gemrow
