/*
 * Calls the emulated Windows kernel functions and compares their results with fixed values:
 * directories and the program's path, memory blocks, the tick count, the beep and built-in
 * modules. The kernel:: functions let a test set the tick count, catch the beep's sound and
 * register a module. The beep count belongs to the process, so its test measures from the value it
 * finds. Within a test the order of calls matters, because locks and module uses are counted.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/kernel/directories.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/library.h"
#include "platform/kernel/message_beep.h"
#include "platform/kernel/module_file_name.h"
#include "platform/kernel/tick_count.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/prefix.h"

namespace {

namespace fs = std::filesystem;

TEST(Directories, AreMadeInThePrefixOnFirstUse)
{
    char buffer[32];
    EXPECT_EQ(GetSystemDirectory(buffer, sizeof buffer), 17u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
    EXPECT_TRUE(fs::is_directory(rtl::DriveCDirectory() / "WINDOWS" / "SYSTEM"));
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    // The 10 characters fit in 10 bytes but their terminating null does not, so the result is 11,
    // one more than the length a successful call returns.
    EXPECT_EQ(GetWindowsDirectory(buffer, 10), 11u);  // too small: the size needed
}

TEST(ModuleFileName, IsTheProgramsDosPath)
{
    char buffer[4096];
    const int length = GetModuleFileName(HINSTANCE(), buffer, sizeof buffer);
    ASSERT_GT(length, 0);
    EXPECT_EQ(int(std::strlen(buffer)), length);
    EXPECT_EQ(std::string(buffer, 3), "Z:\\");
    EXPECT_TRUE(std::string(buffer).ends_with("\\kernel_test")) << buffer;
    EXPECT_EQ(rtl::HostPath(buffer), fs::read_symlink("/proc/self/exe"));
    // A size equal to the length leaves no room for the terminating null.
    EXPECT_EQ(GetModuleFileName(HINSTANCE(), buffer, length), 0);  // never a cut path
    EXPECT_STREQ(buffer, "");
}

TEST(GlobalMemory, BlocksAreZeroedCountedAndReleased)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 32000);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 32000u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0] | bytes[31999], 0);
    std::memset(bytes, 0xAB, 32000);
    // The second lock returns the same address and raises the count to two, so it takes two
    // unlocks to reach zero; a third must not take the count below that.
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_TRUE(GlobalUnlock(block));    // still locked once
    EXPECT_FALSE(GlobalUnlock(block));   // now unlocked
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalFree(block));     // null: released
    EXPECT_EQ(GlobalFree(block), block);  // not a block any more
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);

    // No GMEM_ZEROINIT here: the 0xAB fill above would show through if the reused memory were not
    // cleared.
    const HGLOBAL again = GlobalAlloc(GMEM_MOVEABLE, 32000);  // reuses the slot, and is zeroed
    auto* fresh = static_cast<unsigned char*>(GlobalLock(again));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh[0] | fresh[31999], 0);
    GlobalUnlock(again);
    GlobalFree(again);
    EXPECT_EQ(GlobalLock(HGLOBAL(WORD(0xFFFF))), nullptr);
}

TEST(TickCount, WrapsAndUnsignedDifferencesStayRight)
{
    // Starts 41 ms before zero, so the sleep crosses the wrap: 0xFFFFFFD7 plus 100 becomes 59, and
    // 59 minus 0xFFFFFFD7 in 32 bits is 100 again.
    kernel::SetTickCount(0xFFFFFFFFu - 40);
    const DWORD start = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const DWORD now = GetTickCount();
    EXPECT_LT(now, start);  // the count has wrapped
    EXPECT_GE(DWORD(now - start), 100u);
    EXPECT_LT(DWORD(now - start), 10000u);
}

TEST(MessageBeep, IsCountedAndSounded)
{
    UINT heard = 0;
    kernel::SetMessageBeepSound([&heard](UINT type) { heard = type; });
    const int before = kernel::MessageBeepCount();
    MessageBeep(0x30);
    EXPECT_EQ(kernel::MessageBeepCount(), before + 1);
    EXPECT_EQ(heard, 0x30u);
    // The sound holds a reference to the local variable, so it must be removed before the test
    // returns. Beeps still count without it.
    kernel::SetMessageBeepSound(nullptr);
    MessageBeep(0);
    EXPECT_EQ(kernel::MessageBeepCount(), before + 2);
}

int ExtDeviceModeStandIn() { return 42; }

TEST(Library, LoadsOnlyBuiltInModules)
{
    kernel::RegisterBuiltInModule("PDF.DRV", {{"ExtDeviceMode", reinterpret_cast<FARPROC>(&ExtDeviceModeStandIn)}});
    const HINSTANCE pdf = LoadLibrary("C:\\WINDOWS\\SYSTEM\\pdf.drv");
    ASSERT_GE(pdf.value, 32);
    // Loading by bare name finds the same module and adds a second use, which the two FreeLibrary
    // calls below give back.
    EXPECT_EQ(LoadLibrary("PDF.DRV"), pdf);
    const FARPROC entry = GetProcAddress(pdf, "EXTDEVICEMODE");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(reinterpret_cast<int (*)()>(entry)(), 42);
    EXPECT_EQ(GetProcAddress(pdf, "DeviceCapabilities"), nullptr);

    EXPECT_EQ(LoadLibrary("QUBRIX.DRV").value, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LoadLibrary("libc.so.6").value, ERROR_FILE_NOT_FOUND);  // never a file
    FreeLibrary(pdf);
    EXPECT_NE(GetProcAddress(pdf, "ExtDeviceMode"), nullptr);  // one use left
    FreeLibrary(pdf);
    EXPECT_EQ(GetProcAddress(pdf, "ExtDeviceMode"), nullptr);
}

}  // namespace
