// Rectangle helpers. A rectangle holds the points from (left, top) up to, not including,
// (right, bottom); it is empty when right <= left or bottom <= top. Results wrap to 16 bits.
#pragma once

#include "platform/base/wintypes.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
// The overlap (an empty rectangle when none) and the bounding rectangle; both answer whether
// the result is not empty. UnionRect ignores an empty operand.
BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
