/// The whole game with a scripted store and advert network, at the title.
#pragma once

#include <gmock/gmock.h>

#include "app/assemble.h"
#include "foundation/constants.h"
#include "gamedata/game_data_holder.h"
#include "support/game_test.h"
#include "support/scripted_platform.h"
#include "support/scripted_server.h"

namespace quorvane {

class CampFixture : public GameTest {
protected:
    CampFixture() { Launch(); }

    // The scripted store and advert network must be installed before the scene is assembled. Each
    // launch sets both pointers anew.
    void Launch() {
        store = &ScriptedStore::Install();
        adverts = &ScriptedAdverts::Install();
        AssembleScene();
    }

    void PressSignIn() {
        host.Press("BtnStoreLogin");
        host.StepFor(0.2f);
    }

    // The compliance verdict is a second stage after the store's sign-in, so it can be given only
    // once the button has been pressed.
    void SignIn() {
        PressSignIn();
        store->GiveVerdict(kCompliancePassed);
        host.StepFor(0.2f);
    }

    void LaunchAgainAndSignIn() {
        Relaunch();
        Launch();
        SignIn();
    }

    // Works before or after signing in, because just the source of the server address is replaced.
    static void CutTheNetwork() {
        Constants::UseLocalServer([] { return kRefusingUrl; });
    }

    static GameDataHolder& Account() { return GameDataHolder::GetInstance(); }
    static bool Tipped(const std::string& text) { return std::ranges::count(Tips(), text) > 0; }
    static std::string Question() { return TextOf("TxtConfirmContent"); }

    // Set by Launch and not owned by the fixture.
    ScriptedStore* store = nullptr;
    ScriptedAdverts* adverts = nullptr;
};

}  // namespace quorvane
