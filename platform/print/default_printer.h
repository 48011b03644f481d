// The printer of WIN.INI's "[windows] device=" line ("device,driver,port"): written at first use
// with the system's default printer, or the PDF printer when the system has none.
#pragma once

namespace platform::print {

// Writes the line when WIN.INI has none (or an empty one); an existing choice stays.
void EnsureDefaultPrinterEntry();

}  // namespace platform::print
