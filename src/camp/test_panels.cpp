/// Development aids: adverts by hand with the log beside them, reloading the journey, and test messages.
#include "camp/camp_screen.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "gamedata/records/storage.h"
#include "look/widgets.h"
#include "platform/advert_util.h"

namespace quorvane {
namespace {

constexpr float kLineHeight = 50;
constexpr float kListHeight = 200;

/// The rows count down from the panel's upper right corner.
Button& AddTestButton(Node& panel, const char* name, float row, const char* caption) {
    // Rows are 32 apart and 30 high, leaving 2 between them. Row 3 starts 96 down and ends at 126,
    // the height of both panels that use it.
    return panel.Add<Button>(name, {Anchor::kTopRight, {0, -row * 32}, {84, 30}}, caption);
}

// Shows its panel when the game panel opens and hides it when a map is generated. The log is fed
// from a message queue.
class TestAdController final : public Component {
public:
    explicit TestAdController(Node& panel)
        : Component(panel),
          list_(panel.Add<Image>("ImgLog", {Anchor::kLeft, {}, {300, 0}, {0, 1}}, Art::kInset)
                    .Add<ScrollView>("Log", Fill(0, 4), Skin::kScrollThumb)) {
        AddTestButton(panel, "ButtonInit", 0, "初始化").onClick = AdvertUtil::Init;
        AddTestButton(panel, "ButtonLoad", 1, "加载广告").onClick = AdvertUtil::LoadAdvertisement;
        AddTestButton(panel, "ButtonShow", 2, "显示广告").interactable = false;
        EventCenter::AddListener(EventDefine::OpenGamePanel, *this, [&panel] { panel.Show(); });
        EventCenter::AddListener(EventDefine::GenerateNewMap, *this,
                                 [&panel](NewJourneyType) { panel.Hide(); });
        panel.Hide();
    }

    void Update(float /*deltaTime*/) override {
        // Takes at most one line per call, so a burst of messages is spread over several updates.
        if (std::optional<std::string> line = MessageQueue::Pull(MessageQueueType::LogShow))
            AddMessag(std::move(*line));
    }

private:
    /// The lines stack upward.
    void AddMessag(std::string msg) {
        // The count before the increase gives the position: the first line sits at 0, the second
        // at 50. The content stays 200 high for the first four lines and reaches 250 with the
        // fifth.
        const float bottom = static_cast<float>(messageCount_++) * kLineHeight;
        Node& line = list_.Content().Add("Message", {Anchor::kBottomLeft, {10, bottom}, {280, kLineHeight}});
        // The text does not shrink below 14, so a long message is cut at the edge of its line
        // instead of running into its neighbour.
        line.clipsChildren = true;
        const TextStyle style =
            Style::kOnInset.Sized(14).NoSmallerThan(14).Colored(Rgb(0xFF0000)).Left().Top();
        line.Add<Label>("MessageText", Fill(), style, std::move(msg));
        list_.SetContentHeight(std::max(kListHeight, bottom + kLineHeight));
    }

    ScrollView& list_;
    int messageCount_ = 0;
};

class TestJourneySelecter final : public Component {
public:
    explicit TestJourneySelecter(Node& panel) : Component(panel) {
        AddTestButton(panel, "BtnLoad", 0, "读取冒险").onClick = [this] { LoadJourney(); };
        AddTestButton(panel, "BtnNew", 1, "新的冒险").onClick = [this] { NewJourney(); };
        AddTestButton(panel, "BtnUpload", 2, "上传日志").interactable = false;
        AddTestButton(panel, "BtnUploadRecord", 3, "上传存档").interactable = false;
    }

private:
    void LoadJourney() const {
        // The record has to be loaded before the event that asks for its map. Without one the tip
        // is shown and the panel stays.
        if (!Storage::LoadJourneyJsonFromFile()) return ShowTip("没有读取到记录");
        // TestAdController listens for this too and hides the panel around this one.
        EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::LoadMap);
        GetNode().Hide();
    }

    void NewJourney() const {
        EventCenter::Broadcast(EventDefine::TestBeginNewJourney);
        GetNode().Hide();
    }
};

class TestMessage final : public Component {
public:
    explicit TestMessage(Node& node)
        : Component(node),
          panel_(node.Add<Image>("TestMessagePanel", {Anchor::kTop, {0, -60}, {400, 80}}, Art::kInset)),
          txtMessage_(panel_.Add<Label>("TxtMessage", Fill(8), Style::kOnInset)) {
        // Hides just the child; the node this component sits on stays shown.
        panel_.Hide();
    }

    // Takes one message per call, and a newer one replaces the text. With an empty queue the last
    // message stays on view, as nothing here hides the panel again.
    void Update(float /*deltaTime*/) override {
        std::optional<std::string> message = MessageQueue::Pull(MessageQueueType::TestMsg);
        if (!message) return;
        panel_.Show();
        txtMessage_.text = std::move(*message);
    }

private:
    Image& panel_;
    Label& txtMessage_;
};

}  // namespace

void AddTestPanels(Node& parent) {
    Node& panels = parent.Add("TestPanels", Fill());
    // Both lie in the camp's empty roster row; the journey panel needs an account, so it comes with the camp.
    Node& advertPanel = panels.Add("TestAdPanel", {Anchor::kTopLeft, {4, -420}, {386, 126}});
    advertPanel.Attach<TestAdController>();
    // A child of the advert panel, so it is shown and hidden along with it. It lies outside that
    // panel's right edge, with 86 - 84 = 2 between them.
    advertPanel.Add("TestJourneyPanel", {Anchor::kTopRight, {86, 0}, {84, 126}})
        .Attach<TestJourneySelecter>();
    panels.Attach<TestMessage>();
}

}  // namespace quorvane
