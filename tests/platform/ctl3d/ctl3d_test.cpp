/*
 * Checks that TApplication turns its Ctl3d switch on only once ctl3dv2.dll can be found, by asking
 * before and after copying the library into the system directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kernel/directories.h"
#include "platform/owl/application.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace {

TEST(Ctl3d, TheSwitchTakesEffectOnlyWhenALibraryIsPresent)
{
    TApplication application("Ctl3d Test");
    application.EnableCtl3d();
    EXPECT_FALSE(application.Ctl3dEnabled());  // neither beside the test nor in the system directory

    const auto system = rtl::HostPath(kernel::SystemDirectory());
    ASSERT_TRUE(system.has_value());
    std::filesystem::create_directories(*system);
    std::filesystem::copy_file(tolvarin::test::BinDir() / "ctl3dv2.dll", *system / "ctl3dv2.dll");
    // The first call left the switch off, so it is made again now that the copy exists.
    application.EnableCtl3d();
    EXPECT_TRUE(application.Ctl3dEnabled());
    application.EnableCtl3dAutosubclass(true);
    application.EnableCtl3dAutosubclass(false);
    application.EnableCtl3d(false);
    EXPECT_FALSE(application.Ctl3dEnabled());
}

}  // namespace
