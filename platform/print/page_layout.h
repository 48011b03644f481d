// Printer pages on Qt: the page layout of a setup and its size in pixels at the resolution
// printer contexts draw in.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>

#include "platform/print/page_setup.h"

namespace platform::print {

inline constexpr int kPageDotsPerInch = 300;

// The paper of a Qt page size; A4 for one without a device-mode number.
std::int16_t PaperOf(const QPageSize& size);

// The page without margins.
QPageLayout LayoutOf(const PageSetup& setup);

// The page's size in pixels at kPageDotsPerInch.
QSize PagePixels(const PageSetup& setup);

}  // namespace platform::print
