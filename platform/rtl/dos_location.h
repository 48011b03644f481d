// Internal form of DOS paths shared by the run-time's file, directory and search functions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtl::detail {

// An absolute DOS path: a drive letter (upper case) and the names below its root.
struct DosLocation {
    char drive = 'C';
    std::vector<std::string> names;
};

// The current directory of a drive, as the directory functions keep it.
DosLocation CurrentLocation(char drive);

// Parses a DOS path against the current drive and directories; "." and ".." are folded.
std::optional<DosLocation> ParseDosPath(std::string_view path);

// The location of a host path: below drive_c on C:, anywhere else on Z:.
DosLocation LocationOfHost(const std::filesystem::path& hostPath);

// "C:\NAME\NAME", or "C:\" for a root.
std::string FormatDosPath(const DosLocation& location);

// The host folder at a drive's root.
std::filesystem::path DriveRoot(char drive);

// Finds the host name of the entry of a host folder that a DOS name names: the exact name first,
// else the first case-insensitive match in byte order. Empty when there is none.
std::optional<std::string> MatchName(const std::filesystem::path& folder, const std::string& name);

// A location whose existing names have been replaced by their spelling on disk.
struct Resolved {
    DosLocation dos;
    std::filesystem::path host;
};
Resolved Resolve(const DosLocation& location);

// Parses and resolves a C string path; empty for a null or refused path.
std::optional<Resolved> ResolveDosPath(const char* path);

// Sets errno and gives the run-time's failure answer, -1.
int Fail(int error);

}  // namespace rtl::detail
