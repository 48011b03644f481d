// SETUP's steps in the test's process: the three control libraries expanded from the current
// directory into the system directory (one already there is kept), then INSTALL started from
// the media with the start-up token; every failure stops it with exit code 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "install/copy/startup_token.h"
#include "install/setup/install_control_libraries.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/show_state.h"
#include "platform/kernel/program_entry.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "tests/install/install_fixture.h"
#include "tests/support/test_paths.h"
#include "tools/szdd/szdd_compress.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::Bytes;
using tolvarin::test::ReadBytes;
using tolvarin::test::WriteBytes;

class SetupStarter : public testing::Test {
protected:
    void SetUp() override
    {
        system_ = *rtl::HostPath(kernel::SystemDirectory());
        fs::create_directories(system_);
        for (const char* library : {"bwcc", "ctl3d", "ctl3dv2"}) {
            plain_[library] = tolvarin::test::Noise(5000, static_cast<unsigned>(plain_.size() + 1));
            WriteBytes(media() / (std::string(library) + ".dl$"), szdd::Compress(plain_[library], 'l'));
        }
        ASSERT_EQ(rtl::chdir(rtl::DosPath(media()).c_str()), 0);
        setenv("INSTALLER_STAND_IN_RECORD", record_.c_str(), 1);
    }

    fs::path media() const { return dir_.path() / "Disk1"; }
    static void PutStandIn(const fs::path& program)
    {
        fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / "stand-in" / "install.exe", program);
    }
    void PutStandInInstaller() const { PutStandIn(media() / "install.exe"); }
    // What the stand-in recorded: the INSTALL that ran, then its arguments.
    std::string Started() const { return tolvarin::test::FileContent(record_); }
    static std::string StartedWithToken(const fs::path& installer)
    {
        return installer.string() + "\n" + kStartupToken + "\n";
    }
    int RunSetup() const
    {
        static char command_line[] = "";
        return WinMain(HINSTANCE(), HINSTANCE(), command_line, SW_SHOWNORMAL);
    }

    tolvarin::test::TempDir dir_{"setup-starter"};
    const bool made_ = fs::create_directories(media());
    fs::path system_;
    fs::path record_ = dir_.path() / "install-arguments.txt";
    std::map<std::string, Bytes> plain_;
    tolvarin::test::BoxRecorder boxes_;
};

TEST_F(SetupStarter, ExpandsTheLibrariesKeepsOneAlreadyThereAndStartsInstallWithTheToken)
{
    const Bytes present = tolvarin::test::TextBytes("a CTL3D already installed");
    WriteBytes(system_ / "ctl3d.dll", present);
    fs::remove(media() / "ctl3d.dl$");  // proves the kept library is not even opened on the media
    PutStandInInstaller();

    EXPECT_EQ(RunSetup(), 0);
    EXPECT_EQ(ReadBytes(system_ / "bwcc.dll"), plain_["bwcc"]);
    EXPECT_EQ(ReadBytes(system_ / "ctl3d.dll"), present);
    EXPECT_EQ(ReadBytes(system_ / "ctl3dv2.dll"), plain_["ctl3dv2"]);
    EXPECT_EQ(Started(), StartedWithToken(media() / "install.exe"));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// No character of the media folder's name decides which program starts or what it is given: a
// blank, a double quote and a backslash before one each reach INSTALL in its own folder.
TEST_F(SetupStarter, MediaFoldersNamedWithBlanksAndQuotesEachStartTheirOwnInstall)
{
    PutStandIn(dir_.path() / "a.exe");  // what the name up to a quote would start, with ".exe"
    for (const char* folder : {"Disk 1", "a\" b", "Disk 1\\\" b"}) {
        SCOPED_TRACE(folder);
        const std::string dos_folder = rtl::DosPath(dir_.path()) + "\\" + folder;
        const fs::path copy = *rtl::HostPath(dos_folder);
        fs::create_directories(copy);
        for (const fs::directory_entry& file : fs::directory_iterator(media()))
            fs::copy_file(file.path(), copy / file.path().filename());
        PutStandIn(copy / "install.exe");
        ASSERT_EQ(rtl::chdir(dos_folder.c_str()), 0);
        fs::remove(record_);

        EXPECT_EQ(RunSetup(), 0);
        EXPECT_EQ(Started(), StartedWithToken(copy / "install.exe"));
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(SetupStarter, AMissingLibraryStopsAtItsBoxBeforeTheOthersAndBeforeInstall)
{
    fs::remove(media() / "bwcc.dl$");
    PutStandInInstaller();

    EXPECT_EQ(RunSetup(), 1);
    EXPECT_EQ(boxes_.Summary(), std::vector<std::string>{"File Error: Could not open " + rtl::DosPath(media()) +
                                                         "\\bwcc.dl$"});
    EXPECT_FALSE(fs::exists(system_ / "ctl3d.dll"));
    EXPECT_FALSE(fs::exists(record_)) << "INSTALL was started";
}

TEST_F(SetupStarter, AnInstallerThatCannotStartIsReportedWithExitCode1)
{
    EXPECT_EQ(RunSetup(), 1);
    EXPECT_EQ(boxes_.Summary(), std::vector<std::string>{"File Error: Could not open " + rtl::DosPath(media()) +
                                                         "\\install.exe"});
    EXPECT_EQ(InstallControlLibraries(), 1) << "the libraries were in place all the same";
}

TEST_F(SetupStarter, AtTheRootOfADriveTheSourcesHaveNoDoubledBackslash)
{
    ASSERT_EQ(rtl::_chdrive(3), 0);
    ASSERT_EQ(rtl::chdir("C:\\"), 0);
    EXPECT_EQ(InstallControlLibraries(), 0);
    EXPECT_EQ(boxes_.Summary(), std::vector<std::string>{"File Error: Could not open C:\\bwcc.dl$"});
}

}  // namespace
