// Libraries of the layer: modules built into the platform (the printer drivers) register under a
// file name such as "PDF.DRV", and LoadLibrary finds them by that name, without regard to case and
// to any folder before it. No code is ever loaded from a file: any other name fails.
#pragma once

#include <map>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/kernel/load_errors.h"

// An entry of a library; cast to the entry's real type before calling it.
using FARPROC = void (*)();

// The module's instance (32 or above), counted once more; ERROR_FILE_NOT_FOUND as an instance
// value below 32 for a name no module has.
HINSTANCE LoadLibrary(const char* fileName);
// The named entry (matched without regard to case), or null.
FARPROC GetProcAddress(HINSTANCE module, const char* procName);
// Counts one use less; the instance ends with its last use.
void FreeLibrary(HINSTANCE module);

namespace kernel {

// Makes a built-in module known under its file name, with its entries by name. Registering a
// name again replaces the entries.
void RegisterBuiltInModule(const std::string& fileName, std::map<std::string, FARPROC> procs);

}  // namespace kernel
