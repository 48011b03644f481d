// Where the pattern pictures live: pat00.gif to pat19.gif in the folder "velkspat" beside the
// program. Paths are DOS paths of any length.
#pragma once

#include <string>
#include <string_view>

// "pat00.gif" for pattern 0 ... "pat19.gif" for pattern 19.
std::string PatternFileName(int number);
// The program's directory: its module file name up to the last backslash (C:\TOLVARIN for
// C:\TOLVARIN\TOLVARIN.EXE); a name without a backslash after its first character stays whole.
std::string ProgramDirectory(std::string_view moduleFile);
// The pattern folder inside a program's directory.
std::string PatternFolder(std::string_view programDirectory);
