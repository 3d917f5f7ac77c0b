#pragma once
// Small geometric value types of the platform layer. Coordinates are top-down device pixels:
// x grows to the right, y grows downwards, (0, 0) is the top left corner of a canvas.

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}
    constexpr int X() const { return x; }
    constexpr int Y() const { return y; }
    constexpr void SetX(int px) { x = px; }
    constexpr void SetY(int py) { y = py; }
    constexpr bool operator==(const Point&) const = default;
};

struct Dimension {
    int width = 0;
    int height = 0;

    constexpr Dimension() = default;
    constexpr Dimension(int w, int h) : width(w), height(h) {}
    constexpr int Width() const { return width; }
    constexpr int Height() const { return height; }
    constexpr void SetWidth(int w) { width = w; }
    constexpr void SetHeight(int h) { height = h; }
    constexpr bool operator==(const Dimension&) const = default;
};

// A pair of bounds: page ranges of a print job run from Low up to High less one.
struct Range {
    int low = 0;
    int high = 0;

    constexpr Range() = default;
    constexpr Range(int l, int h) : low(l), high(h) {}
    constexpr int Low() const { return low; }
    constexpr int High() const { return high; }
    constexpr void SetLow(int l) { low = l; }
    constexpr void SetHigh(int h) { high = h; }
    constexpr bool operator==(const Range&) const = default;
};

// A span of a text or of a list: start and end positions.
struct Selection {
    int start = 0;
    int end = 0;

    constexpr Selection() = default;
    constexpr Selection(int s, int e) : start(s), end(e) {}
    constexpr int Start() const { return start; }
    constexpr int End() const { return end; }
    constexpr void SetStart(int s) { start = s; }
    constexpr void SetEnd(int e) { end = e; }
    constexpr bool operator==(const Selection&) const = default;
};

// A rectangle given by its top left corner and its size. Right and Bottom are exclusive.
struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}
    constexpr Rectangle(Point p, Dimension d) : x(p.x), y(p.y), width(d.width), height(d.height) {}

    constexpr int Left() const { return x; }
    constexpr int Top() const { return y; }
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr int Width() const { return width; }
    constexpr int Height() const { return height; }
    constexpr Point TopLeft() const { return {x, y}; }
    constexpr Dimension Size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool Contains(Point p) const {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }

    // The common area of two rectangles; an empty rectangle when they do not overlap.
    constexpr Rectangle Intersection(const Rectangle& o) const {
        const int l = x > o.x ? x : o.x;
        const int t = y > o.y ? y : o.y;
        const int r = Right() < o.Right() ? Right() : o.Right();
        const int b = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }

    // The smallest rectangle holding both; an empty one does not count.
    constexpr Rectangle Union(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        const int l = x < o.x ? x : o.x;
        const int t = y < o.y ? y : o.y;
        const int r = Right() > o.Right() ? Right() : o.Right();
        const int b = Bottom() > o.Bottom() ? Bottom() : o.Bottom();
        return {l, t, r - l, b - t};
    }

    constexpr bool operator==(const Rectangle&) const = default;
};
