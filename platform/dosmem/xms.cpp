/*
 * Emulates the driver with one static Driver, whose blocks are byte vectors in a map under their
 * handles. Allocating lowers the free count and freeing raises it, so the block sizes and the free
 * kilobytes add up to the total. A move first resolves both of its ends to plain pointers and
 * copies only when neither gave an error.
 */
#include "platform/dosmem/xms.h"

#include <cstring>
#include <map>
#include <vector>

namespace dosmem {

namespace {

constexpr WORD kFirstHandle = 1;
constexpr WORD kLastHandle = 128;  // handles the driver offers
constexpr WORD kNoHandle = 0;

struct Driver {
    bool present = true;
    std::map<WORD, std::vector<BYTE>> blocks;
    DWORD free_kilobytes = kXmsTotalKilobytes;
};

Driver& TheDriver()
{
    static Driver driver;
    return driver;
}

WORD UnusedHandle(const Driver& driver)
{
    // The lowest free number wins, so a freed handle is soon given out again.
    for (WORD handle = kFirstHandle; handle <= kLastHandle; ++handle)
        if (!driver.blocks.contains(handle))
            return handle;
    return kNoHandle;
}

// One side of a move resolved to memory: its first byte, or an error code.
struct MoveEnd {
    BYTE* bytes = nullptr;
    BYTE error = kXmsOk;
};

MoveEnd Resolve(Driver& driver, WORD handle, std::uintptr_t offset, DWORD length, BYTE bad_handle, BYTE bad_offset)
{
    // Conventional memory has no known size, so only a null address is refused and the length is
    // not checked.
    if (handle == kNoHandle) {
        if (offset == 0)
            return {nullptr, bad_offset};
        return {reinterpret_cast<BYTE*>(offset), kXmsOk};
    }
    const auto block = driver.blocks.find(handle);
    if (block == driver.blocks.end())
        return {nullptr, bad_handle};
    const std::size_t size = block->second.size();
    if (offset > size)
        return {nullptr, bad_offset};
    // The offset was checked first, so this subtraction cannot wrap. In a 1024-byte block, offset
    // 1000 takes a length of 24 but not 26.
    if (length > size - offset)
        return {nullptr, kXmsInvalidLength};
    return {block->second.data() + offset, kXmsOk};
}

}  // namespace

bool XmsPresent() { return TheDriver().present; }

WORD XmsAlloc(DWORD kilobytes)
{
    Driver& driver = TheDriver();
    // A request for 0 kilobytes passes and takes up a handle with an empty block.
    if (!driver.present || kilobytes > driver.free_kilobytes)
        return kNoHandle;
    const WORD handle = UnusedHandle(driver);
    if (handle == kNoHandle)
        return kNoHandle;
    driver.blocks[handle] = std::vector<BYTE>(std::size_t(kilobytes) * 1024);
    driver.free_kilobytes -= kilobytes;
    return handle;
}

BYTE XmsFree(WORD handle)
{
    Driver& driver = TheDriver();
    if (!driver.present)
        return kXmsNotImplemented;
    const auto block = driver.blocks.find(handle);
    if (block == driver.blocks.end())
        return kXmsInvalidHandle;
    // Must come before the erase, which destroys the vector whose size is read here.
    driver.free_kilobytes += DWORD(block->second.size() / 1024);
    driver.blocks.erase(block);
    return kXmsOk;
}

BYTE XmsMove(const XmsMoveRecord& move)
{
    Driver& driver = TheDriver();
    if (!driver.present)
        return kXmsNotImplemented;
    // The length is judged before the handles, so an odd length hides a bad handle.
    if (move.Length % 2 != 0)
        return kXmsInvalidLength;
    const MoveEnd source = Resolve(driver, move.SourceHandle, move.SourceOffset, move.Length,
                                   kXmsInvalidSourceHandle, kXmsInvalidSourceOffset);
    if (source.error != kXmsOk)
        return source.error;
    const MoveEnd dest = Resolve(driver, move.DestHandle, move.DestOffset, move.Length,
                                 kXmsInvalidDestHandle, kXmsInvalidDestOffset);
    if (dest.error != kXmsOk)
        return dest.error;
    // memmove, because both ends may lie in the same block and overlap.
    std::memmove(dest.bytes, source.bytes, move.Length);
    return kXmsOk;
}

void SetXmsPresent(bool present)
{
    Driver& driver = TheDriver();
    driver.blocks.clear();
    driver.free_kilobytes = kXmsTotalKilobytes;
    driver.present = present;
}

}  // namespace dosmem
