/// Sends the player's feedback to the game server, followed by the logs and the records.
#include "camp/camp_screen.h"
#include "engine/host.h"
#include "engine/log.h"
#include "foundation/constants.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/file_upload_service.h"
#include "foundation/web_util.h"
#include "gamedata/global_data_holder.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

struct ErrorReportView {
    explicit ErrorReportView(Panel& panel)
        : input(panel.Add<TextInput>("InputFieldErrorSupport", {Anchor::kTop, {0, -104}, {400, -200}, {0, 1}},
                                     Skin::kTextInput, "请在这里写下你的问题或建议……")),
          btnReport(panel.Add<Button>("BtnReport", {Anchor::kBottom, {0, 28}, {160, 54}}, "提交",
                                      Tone::Primary, Glyph::kMail)),
          btnClose(panel.AddCloseButton()) {
        panel.Add<Label>("TxtDesc", {Anchor::kTop, {0, -40}, {392, 60}}, Style::kOnParchment.Sized(16).Left(),
                         "遇到了问题，或者有好的想法？提交时会一并上传游戏日志和存档，以便我们查找原因。");
    }

    TextInput& input;
    Button& btnReport;
    Button& btnClose;
};

/// Answers whether all three steps were accepted; a step that is not ends it.
Task<bool> SendReport(std::string text) {
    // Built from the text moved out of the parameter, so `text` must not be read after this.
    const WebUtil::JsonFields report{{"id", GlobalDataHolder::GetInstance().UserId},
                                     {"text", std::move(text)}};
    const std::string url = Constants::ServerURL() + ServerProtocol::kReportPath;
    // The feedback itself goes first. If the log or the record then fails, the server already has
    // the text although the answer is false, and another try sends the text again.
    bool accepted = co_await WebUtil::PostRequestAsync(report, url);
    if (accepted) accepted = co_await FileUploadService::UploadLog();
    if (accepted) accepted = co_await FileUploadService::UploadRecord();
    co_return accepted;
}

// Lets one report run at a time: `submitting_` covers the whole of the coroutine, including its
// waits, and a click in that time gets a tip instead of a second upload.
class ErrorReportPanelController final : public Component {
public:
    ErrorReportPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnReport.onClick = [this] { ReportError(); };
        view_.btnClose.onClick = [&node] { node.Hide(); };
        EventCenter::AddListener(EventDefine::OpenErrorReportPanel, *this, [&node] { node.Show(); });
    }

private:
    void ReportError() {
        if (submitting_) return ShowTip("正在提交，请勿重复提交");
        // Refuses an empty text alone; one made of spaces is sent.
        if (view_.input.Text().empty()) return ShowTip("请填写反馈内容");
        Launch(OnButtonClickSubmitAsync());
    }

    Task<> OnButtonClickSubmitAsync() {
        // Set before the first wait, so a click during the upload finds it.
        submitting_ = true;
        bool accepted = false;
        try {
            accepted = co_await SendReport(view_.input.Text());
        } catch (const std::exception& error) {
            LogException(error);
        }
        ShowTip(accepted ? "反馈提交成功！" : "提交失败，请稍后再试");
        // After a failure the text stays in the field for another try. After a success the field
        // is emptied, along with anything typed during the upload.
        if (accepted) view_.input.SetText("");
        submitting_ = false;
    }

    ErrorReportView view_;
    bool submitting_ = false;
};

}  // namespace

void AddErrorReportPanel(Node& parent) {
    auto& popup =
        parent.Add<Popup>("ErrorReportPanel", Fill(), Vec2{450, ScreenHeight() / 800 * 600}, "问题反馈");
    popup.Attach<ErrorReportPanelController>(popup.panel);
}

}  // namespace quorvane
