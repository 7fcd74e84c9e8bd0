// The six window references, their creation in order and their destruction.
#include "Forms.h"

#include "ScreenScale.h"
#include "TFormAbout.h"
#include "TFormMain.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormStats.h"
#include "TFormTop10.h"

#include <optional>

TFormMain* FormMain = nullptr;
TFormPass* FormPass = nullptr;
TFormAbout* FormAbout = nullptr;
TFormSetup* FormSetup = nullptr;
TFormTop10* FormTop10 = nullptr;
TFormResult* FormResult = nullptr;
TFormStats* FormStats = nullptr;

namespace gemrow {

namespace {

// What the statistics dialog is made with when it is first opened: the services the windows were given.
std::optional<HostServices> g_host;

class FormReferences final : public GameDialogs {
public:
    TFormPass& Pass() override { return *FormPass; }
    TFormAbout& About() override { return *FormAbout; }
    TFormSetup& Setup() override { return *FormSetup; }
    TFormTop10& Top10() override { return *FormTop10; }
    TFormResult& Result() override { return *FormResult; }
    TFormStats& Stats() override
    {
        if (!FormStats)
            FormStats = new TFormStats(FormMain->state(), g_host->system, g_host->paths.history, g_host->messages,
                                       FormMain);
        return *FormStats;
    }
};

} // namespace

GameDialogs& FormDialogs()
{
    static FormReferences dialogs;
    return dialogs;
}

void CreateForms(const PlayerFile& settings, const PlayerFile& hallOfFame, HostServices host)
{
    g_host.emplace(host);
    FormMain = new TFormMain(host, FormDialogs());
    FormPass = new TFormPass(FormMain);
    FormAbout = new TFormAbout(host.links, FormMain);
    FormSetup = new TFormSetup(FormMain->state(), *FormMain, settings, host.messages, FormMain);
    FormTop10 = new TFormTop10(FormMain->state(), *FormMain, hallOfFame, host.messages, FormMain);
    FormResult = new TFormResult(FormMain->state(), *FormMain, FormMain->gameClock().Clock(), *FormTop10,
                                 {host.paths.history, host.system, host.messages}, FormMain);
    // The settings are read with the Setup dialog: the zoom they hold is known from here on.
    FormMain->zoom().Start(settings);
    FormSetup->SetZoomOffer(FormMain->zoom());
}

void DestroyForms()
{
    delete FormStats;
    FormStats = nullptr;
    delete FormResult;
    FormResult = nullptr;
    delete FormTop10;
    FormTop10 = nullptr;
    delete FormSetup;
    FormSetup = nullptr;
    delete FormAbout;
    FormAbout = nullptr;
    delete FormPass;
    FormPass = nullptr;
    delete FormMain;
    FormMain = nullptr;
    // With no window left, a next set of windows starts at the game's own size.
    ForgetWindowZoom();
    g_host.reset();
}

} // namespace gemrow
