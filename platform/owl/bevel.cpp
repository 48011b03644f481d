/*
 * Draws with pens and brushes that live for one call. Edge builds a bevel from four calls to Line.
 */
#include "platform/owl/bevel.h"

#include "platform/gdi/gdi.h"

namespace owl {

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ previous = SelectObject(dc, pen);
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    // The old pen goes back first, as a pen should not be deleted while selected.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void Fill(HDC dc, const TRect& rect, COLORREF colour)
{
    if (rect.IsEmpty())
        return;
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT area = rect.ToRECT();
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void Edge(HDC dc, const TRect& r, bool raised)
{
    const COLORREF near = raised ? kHighlight : kShadow, far = raised ? kShadow : kHighlight;
    Line(dc, r.left, r.bottom - 1, r.left, r.top, near);
    Line(dc, r.left, r.top, r.right - 1, r.top, near);
    Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, far);
    // LineTo leaves out its end point, hence right here, not right - 1, to fill the corner.
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, far);
}

}  // namespace owl
