/// The settings: the user ID, the two volumes, and the way to the feedback report.
#include "camp/camp_screen.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/records/storage.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

// Scale for vertical measures, laid out for a height of 800: 1 there, 1.5 at a height of 1200.
float Unit() { return ScreenHeight() / 800; }

/// A caption, a slider and its value, named after `what`.
struct VolumeRow {
    // `bar` is declared first because the slider and the value are added inside it. `top` is the
    // distance from the panel's top at a screen height of 800.
    VolumeRow(Panel& panel, const std::string& what, float top, const char* caption)
        : bar(panel.Add("Bar" + what, {Anchor::kTop, {0, -top * Unit()}, {300, 30}})),
          slider(bar.Add<Slider>("Slider" + what, {.size = {200, 30}}, Skin::kSlider,
                                 GameDataHolder::kMaxVolume)),
          txtValue(bar.Add<Label>("Txt" + what + "Value", {Anchor::kRight, {}, {50, 30}},
                                  Style::kOnParchment.Sized(20))) {
        bar.Add<Label>("Txt" + what, {Anchor::kLeft, {}, {50, 30}}, Style::kOnParchment.Sized(20), caption);
    }

    // Brings the slider and its number to a stored volume together.
    void Set(int volume) const {
        slider.SetValue(static_cast<float>(volume));
        txtValue.text = std::to_string(volume);
    }

    Node& bar;
    Slider& slider;
    Label& txtValue;
};

struct ConfigView {
    explicit ConfigView(Panel& panel)
        : txtUserId(panel.Add<Image>("ImgUserId", {Anchor::kTopLeft, {24, -46}, {262, 52}}, Art::kInset)
                        .Add<Label>("TxtUserId", Fill(10, 4), Style::kOnInset.Sized(14).Left())),
          btnCopy(panel.Add<Button>("BtnCopy", {Anchor::kTopRight, {-24, -50}, {44, 46}}, Glyph::kCopy)),
          soundEffect(panel, "SoundEffect", 126, "音效"),
          music(panel, "Music", 186, "音乐"),
          btnErrorReport(panel.Add<Button>("BtnErrorReport", {Anchor::kBottom, {0, 44 * Unit()}, {180, 50}},
                                           "问题反馈", Tone::Primary, Glyph::kMail)),
          btnClose(panel.AddCloseButton()) {
        // The ID is shown as it is, so that characters in it which look like markup are not taken
        // for tags.
        txtUserId.style.richText = false;
    }

    Label& txtUserId;
    Button& btnCopy;
    VolumeRow soundEffect;
    VolumeRow music;
    Button& btnErrorReport;
    Button& btnClose;
};

// The sliders write into GameDataHolder at once, and the close button saves the game to file. A
// new setting added here needs both halves: the immediate write and the save on closing.
class GameConfigPanelController final : public Component {
public:
    GameConfigPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnErrorReport.onClick = [] { EventCenter::Broadcast(EventDefine::OpenErrorReportPanel); };
        view_.btnClose.onClick = [&node] {
            node.Hide();
            // The changed volumes are written out here, not while the sliders move, which spares a
            // file write for each step of a drag.
            Storage::SaveGameAsJsonToFile();
        };
        view_.btnCopy.onClick = CopyUserIdToClipBoard;
        // Sound effects react on release because the handler plays a sample sound, which would
        // repeat all through a drag. Music is already playing, so it can follow each change.
        view_.soundEffect.slider.onRelease = [this](Vec2) { OnSliderSoundEffectValueChanged(); };
        view_.music.slider.onValueChanged = [this](float volume) { OnSliderMusicValueChanged(volume); };
        EventCenter::AddListener(EventDefine::OpenConfigPanel, this, &GameConfigPanelController::PanelOpened);
    }

private:
    // Reads the ID and the volumes anew at each opening, since they may have changed while the
    // panel was hidden.
    void PanelOpened() const {
        GetNode().Show();
        view_.txtUserId.text = "用户ID：" + GlobalDataHolder::GetInstance().UserId;
        view_.soundEffect.Set(GameDataHolder::GetInstance().soundEffectVolume);
        view_.music.Set(GameDataHolder::GetInstance().musicVolume);
    }

    static void CopyUserIdToClipBoard() {
        Host::Current().SetClipboard(GlobalDataHolder::GetInstance().UserId);
        ShowTip("用户ID已经复制到剪贴板");
    }

    void OnSliderSoundEffectValueChanged() const {
        const int volume = Truncate(view_.soundEffect.slider.Value());
        // Stored before the sample is played, so that the new volume is already in place when the
        // sound starts.
        GameDataHolder::GetInstance().soundEffectVolume = volume;
        view_.soundEffect.txtValue.text = std::to_string(volume);
        PlaySound(SoundManager::tip);
    }

    // The stored volume and the text pass through the same Truncate, so the player sees the whole
    // number that is kept, even when the slider stands between two values.
    void OnSliderMusicValueChanged(float volume) const {
        GameDataHolder::GetInstance().musicVolume = Truncate(volume);
        view_.music.txtValue.text = std::to_string(Truncate(volume));
        // Sent after the volume is stored, because the message carries no value and its receivers
        // have to look it up.
        MessageQueue::Notify(MessageQueueType::MusicVolumeChange);
    }

    ConfigView view_;
};

}  // namespace

void AddConfigPanel(Node& parent) {
    auto& popup = parent.Add<Popup>("GameConfigPanel", Fill(), Vec2{360, 360 * Unit()}, "设置");
    popup.Attach<GameConfigPanelController>(popup.panel);
}

}  // namespace quorvane
