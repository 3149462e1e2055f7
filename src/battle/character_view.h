/// A unit on the screen: its figure, its bars and buffs, and the numbers that rise from it.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/node.h"
#include "foundation/enums.h"

namespace quorvane {

class Bar;
class BoardView;
class Image;

class CharacterView {
public:
    enum class Emphasis { Plain, Miss, Critical };

    /// The figure is named "Unit" followed by the ID.
    CharacterView(BoardView& board, int id, Sprite image, Color tint);

    /// Takes all its objects off the scene; nothing else may be called afterwards.
    void Destroy();

    /// The object that walks, and that is dragged during deployment. Its pivot is the middle of its cell.
    Node& Figure() const { return figure_; }
    std::function<void(Sprite)> Renderer() const;
    /// On a prepare slot the figure is small and its bars carry no numbers.
    void Place(Vec2 point, bool onPrepareSlot);
    /// Holds the figure at the pointer, above all others.
    void Carry(Vec2 point);
    void StopTakingPointer();
    /// Keeps bars and numbers with the figure, and marks it while it is its turn. Called once a frame.
    void Refresh(bool acting);

    void InitBar(bool isEnemy, EnergyType energyType);
    void SetBarValue(int maxHp, int curHp, int curShield, int maxEnergy, int curEnergy);
    /// Shows the first three.
    void SetBuffIcons(std::span<const Sprite> icons);

    void FloatText(std::string text, Emphasis emphasis);
    bool HasFloatingText() const;
    void FloatIcon(Sprite icon);
    /// Blinks the figure out and in twice.
    void ShowJuXiangAnimation();
    /// Leaves a puff of smoke where the figure stands, which removes itself.
    void LeaveDeathEffect();

private:
    void FollowFigure();

    BoardView& board_;
    Node& figure_;
    Image& turnMark_;
    Image& body_;
    Node& gauge_;
    Bar& energyBar_;
    Bar& lifeBar_;
    Image& shieldBar_;
    Node& buffLine_;
    Node& floating_;
    Node& floatingIcons_;
    Node& floatingTexts_;
    bool carried_ = false;
};

}  // namespace quorvane
