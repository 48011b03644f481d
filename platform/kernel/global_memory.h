// Global memory blocks behind 16-bit handles. Every block starts zero-filled, whether or not
// GMEM_ZEROINIT is asked, and does not move while it is locked (in fact it never moves).
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_NOCOMPACT = 0x0010;
inline constexpr UINT GMEM_NODISCARD = 0x0020;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_MODIFY = 0x0080;
inline constexpr UINT GMEM_DISCARDABLE = 0x0100;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A new block of `bytes` bytes; the null handle when memory or handles run out.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// The block's address, counting one more lock; null for a handle that is not a block.
void* GlobalLock(HGLOBAL block);
// Counts one lock less; TRUE while the block stays locked.
BOOL GlobalUnlock(HGLOBAL block);
// Releases the block: the null handle on success, the handle itself when it was not a block.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes, 0 for a handle that is not a block.
DWORD GlobalSize(HGLOBAL block);
