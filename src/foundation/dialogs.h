/// The behaviour of the two pop-ups that serve every screen: tips and the confirm dialog.
#pragma once

#include <array>
#include <string>

#include "engine/ui/label.h"
#include "foundation/callback.h"

namespace quorvane {

/// Shows the texts posted to `TipsShow`, four at a time.
class TipPanelController final : public Component {
public:
    /// From the top. A label's parent is its slot, which is shown and hidden.
    using Labels = std::array<Label*, 4>;

    TipPanelController(Node& node, const Labels& labels);

    void Update(float deltaTime) override;

private:
    Labels labels_;
    std::array<float, 4> showedTime_{};  ///< Seconds left.
};

struct ConfirmView {
    Label& TxtConfirmContent;
    Node& BtnConfirm;
    Node& BtnCancel;
    Node& BtnContinue;
};

class ConfirmPanelController final : public Component {
public:
    ConfirmPanelController(Node& node, const ConfirmView& view);

private:
    void OpenPanel(CallBack<> callBack, std::string content, bool showCancel);
    void Accept();
    void Close();

    ConfirmView view_;
    CallBack<> callBack_;
};

}  // namespace quorvane
