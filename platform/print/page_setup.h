// The paper and orientation of a printer page, and how a device-mode record changes them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/print/devmode.h"

namespace platform::print {

struct PageSetup {
    std::int16_t paper = DMPAPER_A4;
    std::int16_t orientation = DMORIENT_PORTRAIT;
};

// The defaults changed by the fields a record carries; none when it asks for a paper or an
// orientation that no driver offers. A null record leaves the defaults.
std::optional<PageSetup> ApplySettings(PageSetup defaults, const DEVMODE* settings);

// Writes the setup into a record's fields.
void StoreSettings(const PageSetup& setup, DEVMODE& record);

}  // namespace platform::print
