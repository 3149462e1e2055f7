/*
 * Works the widgets as a user would, with taps, drags and keys on a 480 by 800 screen, and checks
 * their values, clicks, texts and painted pixels.
 */
#include "look/widgets.h"

#include "engine/desktop/offscreen.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, SliderFollowsThePointerAndTellsOfChangesFromCodeToo) {
    auto& slider = Root().Add<Slider>("Slider", {.size = {226, 30}}, Skin::kSlider, 100);
    std::vector<float> changes;
    slider.onValueChanged = [&](float value) { changes.push_back(value); };
    slider.SetValue(80);
    // Setting the same value again is no change and is not told.
    slider.SetValue(80);
    EXPECT_EQ(changes, std::vector{80.0f});

    host.Tap({190, 400});
    // 50 left of the centre takes 25 off the middle value, so the slider uses 200 of its 226 as
    // travel.
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    host.Drag({240, 400}, {470, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(WidgetsTest, DropdownChoosesFromAListThatBlocksTheScene) {
    auto& toggle = Root().Add<Toggle>("Toggle", {Anchor::kTopLeft, {}, {120, 30}}, Skin::kToggle, "保留");
    auto& dropdown = Root().Add<Dropdown>("Dropdown", {.size = {100, 36}}, Skin::kDropdown);
    dropdown.SetOptions({"1", "2", "3"});
    int chosen = -1;
    dropdown.onValueChanged = [&](int value) { chosen = value; };

    host.Press("Dropdown");
    // The open list keeps the toggle out of reach until an option is chosen.
    EXPECT_FALSE(host.TryPress(toggle));
    host.Press("Option2");
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(TextOf("Dropdown/Caption"), "3");
    host.Press("Toggle");
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(WidgetsTest, ScrollViewClipsAndADragOverAButtonIsNoClick) {
    auto& view = Root().Add<ScrollView>("View", {.size = {200, 100}}, Skin::kScrollThumb);
    view.SetContentHeight(300);
    int clicks = 0;
    for (const float y : {0.0f, -200.0f}) {
        view.Content().Add<Solid>("Row", {Anchor::kTop, {0, y}, {200, 100}}, Rgb(0xFF0000)).onClick = [&] {
            ++clicks;
        };
    }
    // The second row begins 200 below the top of a view only 100 high, so it cannot be pressed
    // until it is scrolled in.
    const Node& last = *view.Content().Children().back();
    EXPECT_FALSE(host.TryPress(last));
    EXPECT_NE(host.Paint().Pixel(240, 600), Rgb(0xFF0000));

    host.Drag({240, 380}, {240, 700});
    EXPECT_EQ(clicks, 0);
    // The drag covers 320, but the offset stops at 300 - 100 = 200.
    EXPECT_FLOAT_EQ(view.Offset(), 200);
    EXPECT_EQ(host.Paint().Pixel(240, 400), Rgb(0xFF0000));
    EXPECT_TRUE(host.TryPress(last));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TextInputEditsByCharacterAndKeepsCompositionOutOfItsText) {
    auto& input = Root().Add<TextInput>("Input", {.size = {300, 200}}, Skin::kTextInput, "请输入");
    const auto type = [&](std::initializer_list<KeyboardEvent> events) {
        for (const KeyboardEvent& event : events) host.Post(event);
        host.Step();
    };
    type({TextTyped{"没有焦点"}});
    host.Press("Input");
    // Left puts the caret between the two characters, where the unfinished hen is shown; Backspace
    // then leaves the text itself alone.
    type({TextTyped{"你好"}, Key::Left, TextComposed{"hen"}, Key::Backspace});
    EXPECT_EQ(input.Text(), "你好");
    EXPECT_EQ(TextOf("Input/Text"), "你hen好");

    host.SetClipboard("<b>\r\n粘贴");
    // The text becomes 你很很好, then 你很好, then takes the paste at its end with one line feed for the
    // pair; Up and Home lead to the start, where Delete removes 你.
    type({TextTyped{"很很"}, Key::Backspace, Key::End, Key::Paste, Key::Up, Key::Home, Key::Delete});
    EXPECT_EQ(input.Text(), "很好<b>\n粘贴");

    input.Hide();
    host.Step();
    EXPECT_FALSE(input.HasFocus());
}

TEST_F(WidgetsTest, AnUnreadablePictureIsLoggedOnceAndDrawnAsNothing) {
    const Color empty = host.Paint().Pixel(240, 400);
    Root().Add<Image>("Image", Fill(), Sprite{"ui/no-such-picture"});
    // Painted twice in all, so that logging on each paint would show up as two errors.
    host.Paint();
    EXPECT_EQ(host.Paint().Pixel(240, 400), empty);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("ui/no-such-picture"), std::string::npos);
}

}  // namespace
}  // namespace quorvane
