// Plain positions and sizes in pixels, as the window's rules compute them. Each front end turns
// them into its toolkit's own types at one place.
#pragma once

namespace pendulix {

struct Point {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// Left and Top are inclusive; the right edge is Left + Width, one past the last pixel.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace pendulix
