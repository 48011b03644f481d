// The control libraries (BWCC, CTL3D) that programs load beside the layer. A program imports a
// library by linking its import stubs, which declare the import when the program is loaded; the
// start-up then loads every imported library from the program's own directory, else from the
// system directory, and calls its LibMain so that it registers its window classes. A missing
// import stops the start with a box that names the library. CTL3D is loaded on demand by the
// framework's switch and may be absent.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/wintypes.h"

namespace platform::entry {

// Declares that the program imports the library of that file name ("bwcc.dll").
void DeclareImport(const char* file_name);
// Loads every declared import not yet loaded; false, after the box, when one is missing.
bool LoadImports();
// Where a control library would be loaded from: the program's directory, then the system
// directory; empty when neither has it.
std::optional<std::filesystem::path> FindControlLibrary(const char* file_name);
// An entry of a loaded library, or null.
void* LibraryProcedure(const char* file_name, const char* procedure);
// Calls a CTL3D switch (CTL3DV2.DLL, else CTL3D.DLL) with the program's instance; false when
// no CTL3D library is present.
bool Ctl3dSwitch(const char* procedure, HINSTANCE instance);

}  // namespace platform::entry
