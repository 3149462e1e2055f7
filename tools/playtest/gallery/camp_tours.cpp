/// The gallery's pictures of the title and the camp.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "gamedata/team_service.h"
#include "playtest/camp_play.h"
#include "playtest/gallery/staging.h"
#include "playtest/gallery/tour.h"

namespace quorvane::playtest {
namespace {

void VisitDailyBox(Tour& tour) {
    // Moves the host's clock on by a whole box period, so that a box is ready without waiting for
    // it.
    tour.host.SkipTime(std::chrono::milliseconds(TeamService::GetBoxPeriodMills()));
    tour.Visit("daily-box", "GamePanel/BtnDaily", "BoxPanel");
    // PlayAd stands where other visits name a closing button, so leaving the treasure is what
    // starts the advert.
    tour.Visit("daily-treasure", "BoxPanel/BtnOpenBox", "TreasurePanel", "PlayAd");
    tour.WaitFor("AdvertCard");
    // Lets the advert run for a while before its picture; WatchAdvert then sees it through.
    tour.Linger(1);
    tour.Snap("advert", "AdvertCard");
    tour.WatchAdvert();
    tour.Press("TreasurePanel/BtnClose");
    tour.Press("BoxPanel/BtnClose");
}

// Starts and ends in the camp. The level panel lies over the hero's panel, so it has to be closed
// first.
void InspectEveryHero(Tour& tour) {
    for (const auto& hero : GameDataHolder::GetInstance().GetAvailableFigures()) {
        EventCenter::Broadcast(EventDefine::OpenFigureDetail, hero, true);
        tour.Inspect("FigureDetailPanel");
        tour.Press("FigureDetailPanel/BtnLevelUp");
        tour.Inspect("LevelUpPanel");
        tour.Press("LevelUpPanel/BtnClose");
        tour.Press("FigureDetailPanel/BtnClose");
    }
}

}  // namespace

void TourNewAccount(Tour& tour) {
    // Must be taken before signing in, which leaves the title.
    tour.Shoot("title", "GameStartPanel");
    SignIn(tour);
    tour.Shoot("camp", "GamePanel");
    tour.Visit("settings", "GamePanel/BtnConfig", "GameConfigPanel");
    // The report opens from within the settings and closes only itself, so the settings are closed
    // by a press of their own.
    tour.Visit("feedback", "GameConfigPanel/BtnErrorReport", "ErrorReportPanel", "BtnClose");
    tour.Press("GameConfigPanel/BtnClose");
    VisitDailyBox(tour);
    tour.Visit("account-level", "GamePanel/BtnTeamUpdate", "LevelUpPanel", "BtnClose");
    tour.Visit("hero", "GamePanel/Figure0", "FigureDetailPanel", "BtnClose");
    // No hero has been chosen yet, so the places are pictured empty. The panel stays open because
    // the picker is reached from it.
    tour.Visit("departure-empty", "GamePanel/BtnJourney", "JourneyStartPanel");
    tour.Visit("hero-picker", "JourneyStartPanel/ImgSelect0/ImgPortrait", "SelectFigurePanel");
}

void TourVeteranCamp(Tour& tour) {
    // One level below the top, so that there is still one level to buy for the pictures of a
    // hero's last step.
    StageAccount(tour, kMaxLevel - 1);
    tour.Shoot("camp-veteran", "GamePanel");
    tour.Visit("mall", "GamePanel/BtnMall", "MallPanel");
    // The question is answered with yes, so the goods are really bought.
    tour.Visit("mall-question", "MallPanel/AreaBuy/Good0", "ConfirmPanel", "BtnConfirm");
    tour.Press("MallPanel/BtnClose");
    tour.Visit("account-level-veteran", "GamePanel/BtnTeamUpdate", "LevelUpPanel", "BtnClose");
    tour.Visit("hero-veteran", "GamePanel/Figure7", "FigureDetailPanel");
    // Leaves by BtnLevelUp, which buys the last level and keeps the panel open. The next picture
    // shows the same panel at the top level.
    tour.Visit("hero-level", "FigureDetailPanel/BtnLevelUp", "LevelUpPanel", "BtnLevelUp");
    tour.Shoot("hero-level-top", "LevelUpPanel");
    tour.Press("LevelUpPanel/BtnClose");
    tour.Press("FigureDetailPanel/BtnClose");
    InspectEveryHero(tour);

    tour.Press("GamePanel/BtnJourney");
    // The number moves on with each portrait pressed, so places 0, 1 and 2 get a tank, a mage and
    // a priest. Nothing is drawn at random here.
    for (int slot = 0; const char* tab : {"BtnTank", "BtnMage", "BtnPriest"}) {
        tour.Press(fmt::format("JourneyStartPanel/ImgSelect{}/ImgPortrait", slot++));
        tour.Press(fmt::format("SelectFigurePanel/{}", tab));
        tour.Inspect("SelectFigurePanel");
        tour.Press("SelectFigurePanel/BtnSelect");
    }
    tour.Shoot("departure", "JourneyStartPanel");
    tour.Visit("difficulties", "JourneyStartPanel/DropdownLevel", "DropdownList");
}

}  // namespace quorvane::playtest
