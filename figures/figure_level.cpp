// The library's depth-level export. With no title table it uses the table's pi all the same.
#include "figures/figure_formulas.h"
#include "figures/numbelor.h"
#include "figures/velks_math.h"

extern "C" int16_t _GetFigureLevel(int16_t x, int16_t y, int16_t cx, int16_t cy, int16_t phase,
                                   int16_t figure)
{
    using namespace numbelor;
    const double pi = FigureTitles != nullptr ? FigureTitles->Pi : kTablePi;
    return FigureLevel(figure, FigurePoint(x, y, cx, cy, phase, pi));
}
