/*
 * Hands out zero-filled heap blocks behind small handle numbers. One table, guarded by its mutex,
 * maps a handle to its memory, size and lock count, and the functions that take a handle go
 * through Find while holding that mutex. Lock counts are only reported: the memory stays at one
 * address until GlobalFree.
 */
#include "platform/kernel/global_memory.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Block {
    void* memory = nullptr;
    DWORD size = 0;
    int locks = 0;
};

// Blocks by handle value - 1; a released slot is reused by a later allocation.
struct BlockTable {
    std::mutex mutex;
    std::vector<Block> blocks;

    // The caller must hold the mutex, and the pointer is good only while it does, because a later
    // allocation may move the vector.
    Block* Find(HGLOBAL handle)
    {
        if (handle.value == 0 || handle.value > blocks.size())
            return nullptr;
        Block& block = blocks[handle.value - 1];
        return block.memory != nullptr ? &block : nullptr;
    }
};

BlockTable& Table()
{
    static BlockTable table;
    return table;
}

// A handle is a 16-bit slot number plus 1, with 0 as the null handle, which leaves 1 to 65535.
constexpr std::size_t kMostHandles = 0xFFFF;

}  // namespace

HGLOBAL GlobalAlloc(UINT, DWORD bytes)
{
    // A request for 0 bytes still gets one byte, because a null memory pointer marks a free slot;
    // the recorded size stays 0.
    void* memory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (memory == nullptr)
        return nullptr;
    BlockTable& table = Table();
    std::lock_guard lock(table.mutex);
    std::size_t slot = 0;
    while (slot < table.blocks.size() && table.blocks[slot].memory != nullptr)
        ++slot;
    if (slot == kMostHandles) {
        std::free(memory);
        return nullptr;
    }
    if (slot == table.blocks.size())
        table.blocks.emplace_back();
    table.blocks[slot] = Block{memory, bytes, 0};
    return HGLOBAL(WORD(slot + 1));
}

void* GlobalLock(HGLOBAL handle)
{
    BlockTable& table = Table();
    std::lock_guard lock(table.mutex);
    Block* block = table.Find(handle);
    if (block == nullptr)
        return nullptr;
    ++block->locks;
    return block->memory;
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    BlockTable& table = Table();
    std::lock_guard lock(table.mutex);
    Block* block = table.Find(handle);
    if (block == nullptr || block->locks == 0)
        return FALSE;
    // With two locks the first call leaves 1 and answers TRUE, the second leaves 0 and answers
    // FALSE.
    return --block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    BlockTable& table = Table();
    std::lock_guard lock(table.mutex);
    Block* block = table.Find(handle);
    if (block == nullptr)
        return handle;
    // The lock count is not consulted, so pointers from GlobalLock end here even for a locked
    // block.
    std::free(block->memory);
    *block = Block{};
    return nullptr;
}

DWORD GlobalSize(HGLOBAL handle)
{
    BlockTable& table = Table();
    std::lock_guard lock(table.mutex);
    const Block* block = table.Find(handle);
    return block != nullptr ? block->size : 0;
}
