// The dialogs the main window and its commands open, looked up at each opening.
#pragma once

class TFormAbout;
class TFormPass;
class TFormResult;
class TFormSetup;
class TFormStats;
class TFormTop10;

namespace gemrow {

// The dialogs are made after the main window, their parent, so the window is handed where to find them and asks
// each time it opens one: the program's own references in a real run (app/Forms.h).
class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    virtual TFormPass& Pass() = 0;
    virtual TFormAbout& About() = 0;
    virtual TFormSetup& Setup() = 0;
    virtual TFormTop10& Top10() = 0;
    virtual TFormResult& Result() = 0;
    // Made when it is first opened: the game reads nothing of the history before.
    virtual TFormStats& Stats() = 0;
};

} // namespace gemrow
