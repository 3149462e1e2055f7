/*
 * Gathers the errors and exceptions that a run logs and turns those no test has taken into
 * failures when the fixture is destroyed.
 */
#include "support/game_test.h"

#include "engine/log.h"
#include "engine/run_state.h"
#include "foundation/message_queue.h"
#include "look/game_assets.h"

namespace quorvane {

// Built on the first call and shared by every test in the process.
const AssetStore& TestAssets() {
    static const GameAssets assets;
    return assets;
}

GameTest::GameTest(const HeadlessOptions& options) : host(TestAssets(), options) { WatchLog(); }

GameTest::~GameTest() {
    EndRun();
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
}

void GameTest::Relaunch() {
    // `errors_` is kept, so an error from before the relaunch still fails the test.
    EndRun();
    WatchLog();
}

void GameTest::WatchLog() {
    LogMessageReceived().Connect(*this, [this](const std::string& message, const std::string&, LogType type) {
        if (type != LogType::Log && type != LogType::Warning) errors_.push_back(message);
    });
}

std::vector<std::string> GameTest::Tips() {
    std::vector<std::string> tips;
    if (const Node* panel = Root().Find("TipPanel")) {
        for (const auto& slot : panel->Children()) {
            // A slot that is hidden is skipped; a shown one must hold a `TxtTip` label.
            if (slot->IsShown()) tips.push_back(dynamic_cast<Label&>(*slot->Find("TxtTip")).text);
        }
    }
    while (auto tip = MessageQueue::Pull(MessageQueueType::TipsShow)) tips.push_back(std::move(*tip));
    return tips;
}

}  // namespace quorvane
