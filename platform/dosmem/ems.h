// Expanded memory: an in-process emulation of an expanded-memory manager with a page frame of
// four 16 KB physical pages. Logical pages of a handle are mapped into the frame; what is
// written through the frame lands in the mapped logical page, and a page mapped into two
// physical pages shows the same bytes in both. New pages hold zero bytes.
//
// The services follow the manager's functions: 41h (page frame), 43h (allocate), 44h (map),
// 45h (free), with its status bytes. The manager is present by default; SetEmsPresent(false)
// makes it absent, so that every service fails as on a machine without one.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"

namespace dosmem {

inline constexpr int kEmsPageSize = 16384;
inline constexpr int kEmsPhysicalPages = 4;
// Pages the emulated manager holds in all (32 MB).
inline constexpr int kEmsTotalPages = 2048;

// Status bytes of the manager.
inline constexpr BYTE kEmsOk = 0x00;
inline constexpr BYTE kEmsInternalError = 0x80;   // also the answer of an absent manager
inline constexpr BYTE kEmsInvalidHandle = 0x83;
inline constexpr BYTE kEmsNoMoreHandles = 0x85;
inline constexpr BYTE kEmsNotEnoughPages = 0x87;  // more than the manager holds in all
inline constexpr BYTE kEmsNoFreePages = 0x88;     // more than are free now
inline constexpr BYTE kEmsZeroPages = 0x89;
inline constexpr BYTE kEmsLogicalPageOutOfRange = 0x8A;
inline constexpr BYTE kEmsPhysicalPageOutOfRange = 0x8B;

// True when an expanded-memory manager is installed.
bool EmsPresent();

// The address of a physical page (0 to 3) of the page frame, or null when the manager is
// absent or the page is out of range. The addresses stay the same for the process's life.
BYTE* EmsPageFrame(int physical_page);

// Allocates pages (zeroed) under a new handle; the handle, or -1 when the manager refuses
// (absent, no pages asked, not enough free pages, no handle left).
std::int16_t EmsAllocPages(int pages);

// Releases a handle and its pages; physical pages that showed them then hold zero bytes.
// The manager's status byte, 0 on success.
BYTE EmsFreePages(std::int16_t handle);

// Maps a logical page of a handle into a physical page of the frame; the status byte,
// 0 on success.
BYTE EmsMapPage(std::int16_t handle, int logical_page, int physical_page);

// Test switch: installs (true, the default) or removes the manager. Removing it releases
// every handle.
void SetEmsPresent(bool present);

}  // namespace dosmem
