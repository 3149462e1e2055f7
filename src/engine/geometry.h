/// Points, rectangles, colours and board cells. The screen's origin is its lower left corner; y grows upward.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace quorvane {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    [[nodiscard]] constexpr float SquaredLength() const { return x * x + y * y; }
};

struct Rect {
    Vec2 min;
    Vec2 size;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] constexpr Vec2 Max() const { return min + size; }
    /// The point at a fraction of the width and height: (0, 0) is the lower left corner.
    [[nodiscard]] constexpr Vec2 At(Vec2 fraction) const { return min + size * fraction; }
    [[nodiscard]] constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
    [[nodiscard]] constexpr bool Empty() const { return size.x <= 0 || size.y <= 0; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y;
    }
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {low, high - low};
    }
};

/// Channels run from 0 to 1. The default is opaque white, which as a tint changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// The opaque colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

inline constexpr Color kTransparent{0, 0, 0, 0};

/// A cell of a hexagonal board in offset coordinates.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

}  // namespace quorvane
