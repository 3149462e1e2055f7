/*
 * Checks tips, the dialog, music and sound effects with their panels and controllers in the scene.
 * Requests for tips and sounds are worked off over the following frames, so the tests step the
 * host before they look.
 */
#include "foundation/feedback.h"

#include "foundation/catalogues.h"
#include "foundation/message_queue.h"
#include "foundation/sound_players.h"
#include "gamedata/game_data_holder.h"
#include "look/shared_screens.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

class FeedbackTest : public GameTest {
protected:
    FeedbackTest() {
        Root().Attach<MusicPlayerController>();
        Root().Attach<SoundEffectController>();
        // Fills the screen and does nothing when clicked; it shows whether a click gets past what
        // lies above it.
        Root().Add("Beneath", Fill()).onClick = [] {};
        AddConfirmPanel(Root());
        AddTipPanel(Root());
    }

    GameDataHolder& account = GameDataHolder::GetInstance();
    RecordedAudio& audio = host.Sound();
};

TEST_F(FeedbackTest, TipsShowFourAtATimeEachWithItsSound) {
    for (const char* tip : {"1", "2", "3", "4", "5"}) ShowTip(tip);
    host.StepFor(2.4f);
    EXPECT_EQ(audio.effectsPlayed, 4);
    EXPECT_EQ(TextOf("Tip3/TxtTip"), "4");
    EXPECT_TRUE(host.TryPress("Beneath"));
    // By now the first tip has gone, and the fifth takes over its place.
    host.StepFor(0.3f);
    EXPECT_EQ(Tips(), std::vector<std::string>{"5"});
    EXPECT_EQ(TextOf("Tip0/TxtTip"), "5");
}

TEST_F(FeedbackTest, TheDialogBlocksAllElseAndItsCallbackMayOpenItAgain) {
    int answers = 0;
    Confirm("取消？", [&] { ++answers; });
    EXPECT_FALSE(host.TryPress("Beneath"));
    // Cancelling does not run the callback, so answers stays at 0 here.
    host.Press("BtnCancel");
    // This callback opens the dialog anew while it is being answered; closing it after the
    // callback would shut the new one.
    Confirm("确定？", [&] { Inform("好了", [&] { ++answers; }); });
    host.Press("BtnConfirm");
    EXPECT_FALSE(IsShown("BtnCancel"));
    host.Press("BtnContinue");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(host.TryPress("Beneath"));
}

TEST_F(FeedbackTest, MusicTakesANewVolumeOnlyWhenTold) {
    account.musicVolume = 40;
    PlayMusic(MusicType::Camp);
    host.Step();
    account.musicVolume = 80;
    host.Step();
    EXPECT_EQ(audio.music, SoundManager::campMusic);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.4f);
    // Until this message the music plays on at 40 / 100 = 0.4.
    MessageQueue::Notify(MessageQueueType::MusicVolumeChange);
    host.Step();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.8f);
    PlayMusic(MusicType::Stop);
    host.Step();
    EXPECT_FALSE(audio.music);
}

TEST_F(FeedbackTest, EffectsStartOneAFrameAtHalfTheStoredVolume) {
    host.Step();
    EXPECT_GT(audio.effectVolume, 0) << "before there is an account";
    account.AddMissingFigures();
    account.soundEffectVolume = 0;
    host.Step();
    EXPECT_EQ(audio.effectVolume, 0);
    account.soundEffectVolume = 60;
    for (int i = 0; i < 6; ++i) PlaySound(SoundManager::attack);
    // Six sounds are waiting and one starts per frame, on the channels in turn from 0.
    for (int channel = 0; channel < Audio::kChannels; ++channel) {
        host.Step();
        EXPECT_EQ(audio.lastChannel, channel);
    }
    host.Step();
    EXPECT_EQ(audio.effectsPlayed, 6);
    // 60 / 100, halved.
    EXPECT_FLOAT_EQ(audio.effectVolume, 0.3f);
}

}  // namespace
}  // namespace quorvane
