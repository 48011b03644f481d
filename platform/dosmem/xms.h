// Extended memory: an in-process emulation of an extended-memory driver. Blocks are allocated
// in kilobytes under 16-bit handles and reached only through moves, as with the real driver:
// a move copies bytes between a block and conventional memory (the caller's own buffers) or
// between two blocks. New blocks hold zero bytes.
//
// The services follow the driver's functions 09h (allocate), 0Ah (free) and 0Bh (move), with
// its error codes. The driver is present by default; SetXmsPresent(false) makes it absent.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"

namespace dosmem {

// Kilobytes the emulated driver holds in all (64 MB).
inline constexpr DWORD kXmsTotalKilobytes = 65536;

// Error codes of the driver.
inline constexpr BYTE kXmsOk = 0x00;
inline constexpr BYTE kXmsNotImplemented = 0x80;  // also the answer of an absent driver
inline constexpr BYTE kXmsNoMemory = 0xA0;
inline constexpr BYTE kXmsNoHandles = 0xA1;
inline constexpr BYTE kXmsInvalidHandle = 0xA2;
inline constexpr BYTE kXmsInvalidSourceHandle = 0xA3;
inline constexpr BYTE kXmsInvalidSourceOffset = 0xA4;
inline constexpr BYTE kXmsInvalidDestHandle = 0xA5;
inline constexpr BYTE kXmsInvalidDestOffset = 0xA6;
inline constexpr BYTE kXmsInvalidLength = 0xA7;  // odd, or past the end of a block

// The move record of function 0Bh, in the driver's field order. Handle 0 names conventional
// memory: the offset is then the address of the caller's buffer (XmsConventional), otherwise
// a byte offset into the block.
struct XmsMoveRecord {
    DWORD Length = 0;  // bytes to move, even
    WORD SourceHandle = 0;
    std::uintptr_t SourceOffset = 0;
    WORD DestHandle = 0;
    std::uintptr_t DestOffset = 0;
};

// The offset that names a buffer of conventional memory in a move record.
inline std::uintptr_t XmsConventional(const void* buffer) { return reinterpret_cast<std::uintptr_t>(buffer); }

// True when an extended-memory driver is installed.
bool XmsPresent();

// Allocates a zeroed block of the given kilobytes; its handle, or 0 when the driver refuses
// (absent, not enough free memory, no handle left).
WORD XmsAlloc(DWORD kilobytes);

// Releases a block; 0 on success, else the driver's error code.
BYTE XmsFree(WORD handle);

// Moves Length bytes as the record says; 0 on success, else the driver's error code (nothing
// is moved then). Source and destination in one block may overlap.
BYTE XmsMove(const XmsMoveRecord& move);

// Test switch: installs (true, the default) or removes the driver. Removing it releases every
// block.
void SetXmsPresent(bool present);

}  // namespace dosmem
