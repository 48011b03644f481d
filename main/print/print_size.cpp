#include "main/print/print_size.h"

#include <cmath>

namespace {
constexpr int kMargins = 40;  // 20 pixels on either side
}  // namespace

TPrintSize PrintSize(int w, int h, int page_width, int page_height)
{
    const bool reduced = !(w < page_width && h < page_height);
    const double sx = double(page_width - kMargins) / w;
    const double sy = double(page_height - kMargins) / h;
    // The smaller ratio sets the size; the side it comes from fills the page exactly.
    if (sx >= sy)
        return {static_cast<int>(std::trunc(w * sy)), page_height - kMargins, reduced};
    return {page_width - kMargins, static_cast<int>(std::trunc(h * sx)), reduced};
}
