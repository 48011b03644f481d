// Private: the 3-D drawing of the framework's bars and gauges on the button-face colour.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/owl/geometry.h"

namespace owl {

inline constexpr COLORREF kFace = RGB(192, 192, 192);
inline constexpr COLORREF kShadow = RGB(128, 128, 128);
inline constexpr COLORREF kHighlight = RGB(255, 255, 255);

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour);
void Fill(HDC dc, const TRect& rect, COLORREF colour);
// A raised edge is light above and left, a recessed one the other way round.
void Edge(HDC dc, const TRect& rect, bool raised);

}  // namespace owl
