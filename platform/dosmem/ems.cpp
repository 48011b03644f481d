// The page frame is one 64 KB mapping of the process. Each handle's pages live in an anonymous
// memory file; mapping a logical page maps that part of the file over the physical page, so
// the frame aliases the handle's memory exactly as a real manager's bank switching does.
#include "platform/dosmem/ems.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <map>

namespace dosmem {

namespace {

// Handle 0 belongs to the operating system on a real manager; programs get 1 to 254.
constexpr std::int16_t kFirstHandle = 1;
constexpr std::int16_t kLastHandle = 254;
constexpr std::int16_t kNoHandle = 0;

struct HandlePages {
    int file = -1;  // memory file of the pages
    int pages = 0;
};

struct Manager {
    bool present = true;
    BYTE* frame = nullptr;
    std::map<std::int16_t, HandlePages> handles;
    int free_pages = kEmsTotalPages;
    std::array<std::int16_t, kEmsPhysicalPages> shown{};  // handle whose page each physical page shows
};

Manager& TheManager()
{
    static Manager manager;
    return manager;
}

BYTE* PhysicalPage(Manager& manager, int physical_page)
{
    return manager.frame + static_cast<std::size_t>(physical_page) * kEmsPageSize;
}

// Gives the frame its memory on first use; false when the process cannot have it.
bool EnsureFrame(Manager& manager)
{
    if (manager.frame != nullptr)
        return true;
    void* frame = mmap(nullptr, std::size_t(kEmsPhysicalPages) * kEmsPageSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (frame == MAP_FAILED)
        return false;
    manager.frame = static_cast<BYTE*>(frame);
    return true;
}

// Puts fresh zeroed memory under a physical page, so it no longer shows a handle's page.
void BlankPhysicalPage(Manager& manager, int physical_page)
{
    mmap(PhysicalPage(manager, physical_page), kEmsPageSize, PROT_READ | PROT_WRITE,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    manager.shown[physical_page] = kNoHandle;
}

std::int16_t UnusedHandle(const Manager& manager)
{
    for (std::int16_t handle = kFirstHandle; handle <= kLastHandle; ++handle)
        if (!manager.handles.contains(handle))
            return handle;
    return kNoHandle;
}

void Release(Manager& manager, std::map<std::int16_t, HandlePages>::iterator entry)
{
    for (int physical_page = 0; physical_page < kEmsPhysicalPages; ++physical_page)
        if (manager.shown[physical_page] == entry->first)
            BlankPhysicalPage(manager, physical_page);
    close(entry->second.file);
    manager.free_pages += entry->second.pages;
    manager.handles.erase(entry);
}

}  // namespace

bool EmsPresent() { return TheManager().present; }

BYTE* EmsPageFrame(int physical_page)
{
    Manager& manager = TheManager();
    if (!manager.present || physical_page < 0 || physical_page >= kEmsPhysicalPages || !EnsureFrame(manager))
        return nullptr;
    return PhysicalPage(manager, physical_page);
}

std::int16_t EmsAllocPages(int pages)
{
    Manager& manager = TheManager();
    if (!manager.present || pages <= 0 || pages > manager.free_pages)
        return -1;
    const std::int16_t handle = UnusedHandle(manager);
    if (handle == kNoHandle)
        return -1;
    const int file = memfd_create("ems-pages", MFD_CLOEXEC);
    if (file < 0)
        return -1;
    if (ftruncate(file, off_t(pages) * kEmsPageSize) != 0) {
        close(file);
        return -1;
    }
    manager.handles[handle] = HandlePages{file, pages};
    manager.free_pages -= pages;
    return handle;
}

BYTE EmsFreePages(std::int16_t handle)
{
    Manager& manager = TheManager();
    if (!manager.present)
        return kEmsInternalError;
    const auto entry = manager.handles.find(handle);
    if (entry == manager.handles.end())
        return kEmsInvalidHandle;
    Release(manager, entry);
    return kEmsOk;
}

BYTE EmsMapPage(std::int16_t handle, int logical_page, int physical_page)
{
    Manager& manager = TheManager();
    if (!manager.present || !EnsureFrame(manager))
        return kEmsInternalError;
    const auto entry = manager.handles.find(handle);
    if (entry == manager.handles.end())
        return kEmsInvalidHandle;
    if (physical_page < 0 || physical_page >= kEmsPhysicalPages)
        return kEmsPhysicalPageOutOfRange;
    if (logical_page < 0 || logical_page >= entry->second.pages)
        return kEmsLogicalPageOutOfRange;
    void* mapped = mmap(PhysicalPage(manager, physical_page), kEmsPageSize, PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_FIXED, entry->second.file, off_t(logical_page) * kEmsPageSize);
    if (mapped == MAP_FAILED)
        return kEmsInternalError;
    manager.shown[physical_page] = handle;
    return kEmsOk;
}

void SetEmsPresent(bool present)
{
    Manager& manager = TheManager();
    while (!manager.handles.empty())
        Release(manager, manager.handles.begin());
    manager.present = present;
}

}  // namespace dosmem
