// The failure values below 32 that WinExec and LoadLibrary answer instead of an instance.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT ERROR_OUT_OF_MEMORY = 0;
inline constexpr UINT ERROR_FILE_NOT_FOUND = 2;
inline constexpr UINT ERROR_PATH_NOT_FOUND = 3;
inline constexpr UINT ERROR_ACCESS_DENIED = 5;
inline constexpr UINT ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr UINT ERROR_BAD_FORMAT = 11;

// Instance values of 32 and above mean success.
inline constexpr UINT kFirstInstanceValue = 32;
