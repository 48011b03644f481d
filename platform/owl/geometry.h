// TPoint, TSize and TRect: the framework's geometry, convertible to the platform's records.
#pragma once

#include "platform/base/wintypes.h"

// Plain value types for screen geometry, compared member by member and zero by default. A
// rectangle is built from its edges or from an origin and a size, and width, height and size are
// derived from the edges when asked for.
struct TPoint {
    int x = 0;
    int y = 0;
    TPoint() = default;
    TPoint(int x, int y) : x(x), y(y) {}
    explicit TPoint(const POINT& p) : x(p.x), y(p.y) {}
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    TSize() = default;
    TSize(int cx, int cy) : cx(cx), cy(cy) {}
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    TRect() = default;
    TRect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {}
    TRect(const TPoint& origin, const TSize& size)
        : left(origin.x), top(origin.y), right(origin.x + size.cx), bottom(origin.y + size.cy) {}
    explicit TRect(const RECT& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    TPoint TopLeft() const { return {left, top}; }
    TSize Size() const { return {Width(), Height()}; }
    // Right and bottom are exclusive, so equal edges already mean empty. Inverted edges count as
    // empty too, although Width or Height is then negative.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    RECT ToRECT() const
    {
        // Each edge is narrowed to 16 bits, so values outside -32768..32767 wrap: 40000 becomes
        // -25536.
        return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
                static_cast<std::int16_t>(bottom)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
