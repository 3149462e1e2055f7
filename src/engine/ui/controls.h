/// Controls that hold a value: slider, toggle and drop-down. A skin gives each its look.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvane {

struct SliderSkin {
    Sprite track;
    Sprite fill;
    Sprite knob;
    Color fillColor;
};

class Slider : public Node {
public:
    Slider(NodeInit init, const SliderSkin& skin, float maxValue);

    [[nodiscard]] float Value() const { return value_; }
    /// Raises `onValueChanged` when the value changes, as dragging does.
    void SetValue(float value);

    std::function<void(float)> onValueChanged;

private:
    void Follow(Vec2 pointer);

    float maxValue_;
    float value_ = 0;
    Image& track_;
    Image& fill_;
    Image& knob_;
};

struct ToggleSkin {
    Sprite box;
    Sprite mark;
    TextStyle caption;
};

class Toggle : public Node {
public:
    Toggle(NodeInit init, const ToggleSkin& skin, std::string caption);

    [[nodiscard]] bool IsOn() const { return mark_.IsActive(); }
    void SetOn(bool on) { mark_.SetActive(on); }

private:
    Image& mark_;
};

struct DropdownSkin {
    Sprite box;
    Sprite arrow;
    TextStyle text;
    Color chosen;
};

/// Its open list, "DropdownList" with rows "Option0" and on, lies over the whole scene.
class Dropdown : public Image {
public:
    Dropdown(NodeInit init, const DropdownSkin& skin);

    /// Also goes back to the first option, without an event.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] int OptionCount() const { return static_cast<int>(options_.size()); }
    [[nodiscard]] int Value() const { return value_; }
    /// Raises `onValueChanged` when the value changes, as choosing does.
    void SetValue(int value);

    std::function<void(int)> onValueChanged;

private:
    void OpenList();

    DropdownSkin skin_;
    Label& caption_;
    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace quorvane
