// The program's six windows, each created once at start-up and reached through one process-wide reference.
#pragma once

#include <QString>

class TFormMain;
class TFormPass;
class TFormAbout;
class TFormSetup;
class TFormTop10;
class TFormResult;

extern TFormMain* FormMain;
extern TFormPass* FormPass;
extern TFormAbout* FormAbout;
extern TFormSetup* FormSetup;
extern TFormTop10* FormTop10;
extern TFormResult* FormResult;

namespace gemrow {

// A file beside the executable, named after it, with the given extension (".ini", ".hof", ".html").
QString BesideExecutable(const QString& extension);

// Creates the six windows in their order; the settings file is read by FormSetup's creation and the hall of fame
// file by FormTop10's, so both see FormMain's defaults and overwrite them.
void CreateForms(const QString& settingsPath, const QString& hallPath);

// Destroys them in the reverse order, so no dialog outlives the game state it refers to.
void DestroyForms();

} // namespace gemrow
