/*
 * Translates between device-mode paper and orientation numbers, the PageSetup record and Qt page
 * layouts. One table pairs each supported paper number with its Qt page size and is searched in
 * both directions. Incoming device-mode settings are refused when unknown, while the conversions
 * to and from Qt fall back to A4.
 */
#include "platform/print/page_setup.h"

#include <algorithm>
#include <array>

#include "platform/print/page_layout.h"

namespace platform::print {

namespace {

struct Paper {
    std::int16_t number;
    QPageSize::PageSizeId id;
};

constexpr std::array<Paper, 5> kPapers = {{
    {DMPAPER_LETTER, QPageSize::Letter},
    {DMPAPER_LEGAL, QPageSize::Legal},
    {DMPAPER_A3, QPageSize::A3},
    {DMPAPER_A4, QPageSize::A4},
    {DMPAPER_A5, QPageSize::A5},
}};

const Paper* FindPaper(std::int16_t number)
{
    const auto found = std::find_if(kPapers.begin(), kPapers.end(), [number](const Paper& p) { return p.number == number; });
    return found == kPapers.end() ? nullptr : &*found;
}

}  // namespace

// Works on its own copy of the defaults, so a refusal leaves the caller's setup as it was. A field
// whose dmFields bit is clear is neither checked nor used, and the default stays.
std::optional<PageSetup> ApplySettings(PageSetup defaults, const DEVMODE* settings)
{
    if (settings == nullptr)
        return defaults;
    if (settings->dmFields & DM_PAPERSIZE) {
        if (FindPaper(settings->dmPaperSize) == nullptr)
            return std::nullopt;
        defaults.paper = settings->dmPaperSize;
    }
    if (settings->dmFields & DM_ORIENTATION) {
        if (settings->dmOrientation != DMORIENT_PORTRAIT && settings->dmOrientation != DMORIENT_LANDSCAPE)
            return std::nullopt;
        defaults.orientation = settings->dmOrientation;
    }
    return defaults;
}

void StoreSettings(const PageSetup& setup, DEVMODE& record)
{
    // Adding the bits with |= keeps the marks of other settings already in the record.
    record.dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
    record.dmPaperSize = setup.paper;
    record.dmOrientation = setup.orientation;
}

std::int16_t PaperOf(const QPageSize& size)
{
    const auto found = std::find_if(kPapers.begin(), kPapers.end(), [&size](const Paper& p) { return p.id == size.id(); });
    return found == kPapers.end() ? DMPAPER_A4 : found->number;
}

QPageLayout LayoutOf(const PageSetup& setup)
{
    const Paper* paper = FindPaper(setup.paper);
    const QPageLayout::Orientation orientation =
        setup.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(paper != nullptr ? paper->id : QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0));
}

QSize PagePixels(const PageSetup& setup)
{
    // Letter in portrait, 8.5 x 11 inches, gives 2550 x 3300 pixels at 300 dots per inch;
    // landscape swaps the two.
    return LayoutOf(setup).fullRectPixels(kPageDotsPerInch).size();
}

}  // namespace platform::print
