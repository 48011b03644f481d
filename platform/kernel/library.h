// The layer's one loader of modules. Two kinds share one module table:
// - built-in modules (the printer drivers) register under a file name such as "PDF.DRV";
// - library files that programs import (the control libraries bwcc.dll, ctl3d.dll, ctl3dv2.dll):
//   a program declares an import by linking the library's import stubs; the start-up loads every
//   declared import from the program's own directory, else from the system directory (the
//   Windows search order), and runs its LibMain so that it registers its window classes. CTL3D is
//   loaded on demand and may be absent.
// LoadLibrary finds a module by file name, without regard to case and to any folder before it;
// it never loads code from any other file, so any other name fails.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/kernel/load_errors.h"

// An entry of a library; cast to the entry's real type before calling it.
using FARPROC = void (*)();

// The module's instance (32 or above), counted once more; ERROR_FILE_NOT_FOUND as an instance
// value below 32 for a name no module has.
HINSTANCE LoadLibrary(const char* fileName);
// The named entry (matched without regard to case, exactly for a library file), or null.
FARPROC GetProcAddress(HINSTANCE module, const char* procName);
// Counts one use less; the instance ends with its last use.
void FreeLibrary(HINSTANCE module);

namespace kernel {

// Makes a built-in module known under its file name, with its entries by name. Registering a
// name again replaces the entries.
void RegisterBuiltInModule(const std::string& fileName, std::map<std::string, FARPROC> procs);

// Declares that the program imports the library file of that name ("bwcc.dll").
void DeclareImport(const char* fileName);
// Loads every declared import not yet loaded; the file name of the first one missing, or none.
std::optional<std::string> LoadImports();
// Where a library file would be loaded from: the program's directory, then the system
// directory; empty when neither has it.
std::optional<std::filesystem::path> FindLibraryFile(const char* fileName);
// An entry of a library file, loaded first when it is not yet; null when it is absent.
FARPROC LibraryProcedure(const char* fileName, const char* procName);

}  // namespace kernel
