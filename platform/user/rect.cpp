/*
 * Computes on rectangles held as plain values. SetRect does the wrapping to 16 bits for
 * InflateRect and OffsetRect, and IsRectEmpty decides what counts as empty for the overlap and the
 * union. Null pointers are accepted throughout: nothing is written and the answers are FALSE,
 * except that a null rectangle is empty.
 */
#include "platform/user/rect.h"

#include <algorithm>

#include "platform/rtl/int16.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (rect != nullptr)
        *rect = RECT{rtl::Wrap16(left), rtl::Wrap16(top), rtl::Wrap16(right), rtl::Wrap16(bottom)};
}


void InflateRect(RECT* rect, int dx, int dy)
{
    // Negative amounts shrink: 0 to 10 inflated by -6 becomes 6 to 4, which is empty. The sums are
    // wrapped afterwards, so 32767 moved out by 1 becomes -32768.
    if (rect != nullptr)
        SetRect(rect, rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy);
}

void OffsetRect(RECT* rect, int dx, int dy)
{
    if (rect != nullptr)
        SetRect(rect, rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy);
}

BOOL IsRectEmpty(const RECT* rect) { return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b)
{
    if (destination == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    // Built apart from the destination, which may therefore be one of the operands. Rectangles
    // from 0 to 10 and from 20 to 30 give left 20 and right 10, which is stored as all zeros.
    RECT overlap{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&overlap))
        overlap = RECT{};
    *destination = overlap;
    return !IsRectEmpty(destination);
}

BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b)
{
    if (destination == nullptr || a == nullptr || b == nullptr)
        return FALSE;
    if (IsRectEmpty(a))
        *destination = IsRectEmpty(b) ? RECT{} : *b;
    else if (IsRectEmpty(b))
        *destination = *a;
    else
        *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                            std::max(a->bottom, b->bottom)};
    return !IsRectEmpty(destination);
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    // Compares coordinates, so two empty rectangles with different corners are not equal.
    return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}
