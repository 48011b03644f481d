// INSTALL in the test's process: its script read from the media, the destination confirmed with
// Go, every entry copied with the gauge's steps, Stop and Go, Exit and Esc, and every failure's
// box, with the script's copy gone however INSTALL ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "install/copy/startup_token.h"
#include "install/installer/install_ids.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/program_entry.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/find_window.h"
#include "platform/user/window.h"
#include "tests/common/program_start.h"
#include "tests/install/install_fixture.h"
#include "tests/install/installer_driver.h"
#include "tests/support/test_paths.h"
#include "tools/szdd/szdd_compress.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::Bytes;
using tolvarin::test::InstallerDriver;
using tolvarin::test::ReadBytes;
using tolvarin::test::SetupLook;
using tolvarin::test::WriteBytes;

// Lays out a media folder with three compressed files and a plain one, and makes it the current
// directory, since the driver starts INSTALL without telling it where the media is. Each test
// writes its own script before running.
class Installer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tolvarin::test::StartLikeTheProgram());
        system_ = *rtl::HostPath(kernel::SystemDirectory());
        windows_ = *rtl::HostPath(kernel::WindowsDirectory());
        fs::create_directories(media_ / "velkspat");
        AddMediaFile("prog.ex$", 'e', 1);
        AddMediaFile("tool.dl$", 'l', 2);
        AddMediaFile("velkspat/pat00.gi$", 'f', 3);
        // The assignment yields the stored bytes, so the file on the media and the later
        // comparison come from the same value.
        WriteBytes(media_ / "readme.txt", plain_["readme.txt"] = tolvarin::test::TextBytes("plain text\n"));
        // Drives count from 1 for A, so Z is 26. The drive is chosen first and the directory on it
        // after that.
        ASSERT_EQ(rtl::_chdrive('Z' - 'A' + 1), 0);
        ASSERT_EQ(rtl::chdir(rtl::DosPath(media_).c_str()), 0);
    }

    void AddMediaFile(const std::string& name, char last, unsigned seed)
    {
        // Seeds 1, 2 and 3 give 4000, 5000 and 6000 different bytes, so a file installed under
        // another's name does not compare equal.
        plain_[name] = tolvarin::test::Noise(3000 + seed * 1000, seed);
        WriteBytes(media_ / name, szdd::Compress(plain_[name], last));
    }

    // The script with the [Paths] and [Name] sections and the entries given.
    void WriteScript(const std::vector<std::string>& entries, int count = -1)
    {
        std::ofstream script(media_ / "setup.ini");
        script << "[Paths]\nDefault=" << destination_dos_ << "\n[Name]\nApplication=Tolvarin Setup\n[Files]\n";
        // A count below zero stands for the real number of entries; any other value is written as
        // it is, so a test can make Count disagree with the keys, which run from File1.
        script << "Count=" << (count < 0 ? static_cast<int>(entries.size()) : count) << "\n";
        for (std::size_t i = 0; i < entries.size(); ++i)
            script << "File" << i + 1 << "=" << entries[i] << "\n";
    }

    bool ScriptCopyExists() const { return fs::exists(windows_ / "setup.ini"); }

    // Declared first because the paths below are built from it, and members are initialised in the
    // order of their declaration.
    tolvarin::test::TempDir dir_{"installer"};
    fs::path media_ = dir_.path() / "Disk1";
    fs::path destination_ = dir_.path() / "Tolvarin";
    // The same folder as destination_, spelled as INSTALL sees it; tests type this one and check
    // the files through the other.
    std::string destination_dos_ = rtl::DosPath(dir_.path()) + "\\Tolvarin";
    fs::path system_;
    fs::path windows_;
    // Expanded contents by name on the media, such as prog.ex$, not by the name a file is
    // installed under.
    std::map<std::string, Bytes> plain_;
    tolvarin::test::BoxRecorder boxes_;
    InstallerDriver driver_;
};

// The fields are source, installed name, selector and disk. defdir means the destination, wsystem
// the system directory, and velkspat a folder of that name in the destination.
const std::vector<std::string> kThreeEntries = {
    "prog.ex$ prog.exe defdir 1",
    "tool.dl$ tool.dll wsystem 2",  // every entry comes from the one media folder, whatever its disk
    "velkspat\\pat00.gi$ pat00.gif velkspat 1",
};

TEST_F(Installer, GoInstallsEveryEntryWhereItsSelectorSaysWithTheGaugeRoundedDown)
{
    WriteScript(kThreeEntries);
    std::vector<SetupLook> looks;
    bool copy_existed = false;
    bool backdrop_owns_dialog = false;
    // Five steps: one while the dialog asks, one after each of the three entries, and one when the
    // installation is complete. The looks are only collected here and compared after INSTALL has
    // ended.
    const int exit_code = driver_.Run({
        [&](InstallerDriver& d) {
            looks.push_back(d.Look());
            copy_existed = ScriptCopyExists();
            const HWND backdrop = FindWindow("TSetupWnd", "SETUP");
            // The owner can be asked for only while both windows exist, so the answer is kept for
            // the check after the run.
            backdrop_owns_dialog = backdrop && GetParent(d.Dialog()) == backdrop;
            d.TypeDestination(destination_dos_ + "\\");  // a trailing backslash is dropped from every path
            d.Click(IDC_GO);
        },
        [&](InstallerDriver& d) { looks.push_back(d.Look()); },
        [&](InstallerDriver& d) { looks.push_back(d.Look()); },
        [&](InstallerDriver& d) { looks.push_back(d.Look()); },
        [&](InstallerDriver& d) {
            looks.push_back(d.Look());
            d.Click(IDC_EXIT);
        },
    });
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(driver_.StepsRun(), 5);
    ASSERT_EQ(looks.size(), 5u);

    const SetupLook& asking = looks[0];
    EXPECT_EQ(asking.caption, "Tolvarin Setup");
    EXPECT_EQ(asking.line1, "Preparing to Install from:");
    EXPECT_EQ(asking.line2, rtl::DosPath(media_));
    EXPECT_EQ(asking.line3, "Enter destination directory:");
    EXPECT_EQ(asking.edit, destination_dos_);
    EXPECT_TRUE(asking.edit_shown && asking.go && !asking.stop && asking.exit);
    EXPECT_EQ(asking.gauge, 0);
    EXPECT_TRUE(copy_existed);
    EXPECT_TRUE(backdrop_owns_dialog) << "the dialog's owner is the backdrop of class TSetupWnd";

    // INSTALL shows its paths in lower case while copying, so the expected ones are lowered before
    // they are compared.
    std::string lower_media = rtl::DosPath(media_);
    std::string lower_destination = destination_dos_;
    for (std::string* text : {&lower_media, &lower_destination})
        for (char& c : *text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const SetupLook& first = looks[1];
    // The lines hold at most 79 characters, and a long temporary path can exceed that, so the
    // expected text is cut in the same way.
    EXPECT_EQ(first.line1, (lower_media + "\\prog.ex$").substr(0, 79));
    EXPECT_EQ(first.line2, "to...");
    EXPECT_EQ(first.line3, (lower_destination + "\\prog.exe").substr(0, 79));
    EXPECT_TRUE(!first.edit_shown && !first.go && first.stop && !first.exit);
    // Entries done * 100 / 3, rounded down: 33, then 66, then 100.
    EXPECT_EQ(first.gauge, 33);
    EXPECT_EQ(looks[2].gauge, 66);
    EXPECT_EQ(looks[3].gauge, 100);

    const SetupLook& done = looks[4];
    EXPECT_EQ(done.line1, "");
    EXPECT_EQ(done.line2, "Installation completed");
    EXPECT_EQ(done.line3, "");
    EXPECT_TRUE(!done.go && !done.stop && done.exit);
    EXPECT_EQ(done.gauge, 100);
    // As the tests here see it, the state is 1 while asking, 3 after Stop and 4 at the end.
    EXPECT_EQ(done.state, 4);

    EXPECT_EQ(ReadBytes(destination_ / "prog.exe"), plain_["prog.ex$"]);
    EXPECT_EQ(ReadBytes(system_ / "tool.dll"), plain_["tool.dl$"]);
    EXPECT_EQ(ReadBytes(destination_ / "velkspat" / "pat00.gif"), plain_["velkspat/pat00.gi$"]);
    EXPECT_FALSE(ScriptCopyExists());
    // The text after the check is evaluated only when it fails, and then there is at least one box
    // to take.
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Summary().front();
}

TEST_F(Installer, TheGaugeCountsPastThreeHundredAndTwentySevenEntries)
{
    // 327 * 100 = 32700 is the last product that fits a signed 16-bit number; 328 * 100 = 32800
    // does not, so 400 entries carry the gauge well past that point.
    std::vector<std::string> entries;
    for (int i = 0; i < 400; ++i)
        entries.push_back("readme.txt copy" + std::to_string(i) + ".txt defdir 1");
    WriteScript(entries);
    std::vector<int> gauge;
    std::vector<InstallerDriver::Step> steps = {[](InstallerDriver& d) { d.Click(IDC_GO); }};
    // One look for each entry, so gauge[i] is the value after entry i + 1. The steps hold a
    // reference to the vector, which outlives the run.
    for (int i = 0; i < 400; ++i)
        steps.push_back([&gauge](InstallerDriver& d) { gauge.push_back(d.Look().gauge); });
    steps.push_back([](InstallerDriver& d) { d.Click(IDC_EXIT); });
    driver_.Run(steps);
    ASSERT_EQ(gauge.size(), 400u);
    EXPECT_EQ(gauge[0], 0);      // 100 / 400
    EXPECT_EQ(gauge[327], 82);   // 328 x 100 / 400, past the 16-bit product
    EXPECT_EQ(gauge[399], 100);
    EXPECT_EQ(ReadBytes(destination_ / "copy399.txt"), plain_["readme.txt"]);
}

TEST_F(Installer, StopFinishesTheCurrentEntryAndGoGoesOnWithTheNext)
{
    WriteScript(kThreeEntries);
    std::vector<SetupLook> looks;
    // The second step runs in the pump after the first entry, so its click on Stop lets that entry
    // stand and holds back the second. The third step then finds the dialog waiting.
    driver_.Run({
        [&](InstallerDriver& d) { d.Click(IDC_GO); },
        [&](InstallerDriver& d) { d.Click(IDC_STOP); },
        [&](InstallerDriver& d) {
            looks.push_back(d.Look());
            EXPECT_TRUE(fs::exists(destination_ / "prog.exe"));
            EXPECT_FALSE(fs::exists(system_ / "tool.dll"));
            d.Click(IDC_GO);
        },
        [&](InstallerDriver& d) { looks.push_back(d.Look()); },
        [](InstallerDriver&) {},  // after the last entry
        [&](InstallerDriver& d) {
            looks.push_back(d.Look());
            d.Click(IDC_EXIT);
        },
    });
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[0].state, 3);
    EXPECT_TRUE(looks[0].go && !looks[0].stop && looks[0].exit);
    // One entry of three is done; Go carries on from there, so the next look shows 66 and not 33
    // again.
    EXPECT_EQ(looks[0].gauge, 33);
    // Only the last eight characters are compared, the length of tool.dl$, since the folder before
    // them differs from run to run.
    EXPECT_EQ(looks[1].line1.substr(looks[1].line1.size() - 8), "tool.dl$") << "the next entry, not the first again";
    EXPECT_EQ(looks[1].gauge, 66);
    EXPECT_EQ(looks[2].line2, "Installation completed");
    EXPECT_EQ(ReadBytes(destination_ / "velkspat" / "pat00.gif"), plain_["velkspat/pat00.gi$"]);
}

TEST_F(Installer, ExitBeforeTheEndShowsCompletionDeletesTheScriptCopyAndEnds)
{
    WriteScript(kThreeEntries);
    struct Case {
        const char* what;
        std::vector<InstallerDriver::Step> steps;
        // Whether the first entry had been copied when INSTALL was told to end; the second must be
        // absent in every case.
        bool installed_first;
    };
    const auto exit = [](InstallerDriver& d) { d.Click(IDC_EXIT); };
    SetupLook shown;
    const auto look = [&shown](InstallerDriver& d) { shown = d.Look(); };
    const Case cases[] = {
        {"Exit while asking", {exit}, false},
        {"Exit after Stop", {[](InstallerDriver& d) { d.Click(IDC_GO); },
                             [](InstallerDriver& d) { d.Click(IDC_STOP); }, exit}, true},
        {"Esc while asking", {[](InstallerDriver& d) { d.PressEscape(); }}, false},
    };
    for (const Case& c : cases) {
        // A new driver for each case, so that the dialog handle and the step count start afresh.
        InstallerDriver driver;
        EXPECT_EQ(driver.Run(c.steps), 0) << c.what;
        // All the steps ran, so INSTALL did not end before the one that was meant to end it.
        EXPECT_EQ(driver.StepsRun(), static_cast<int>(c.steps.size())) << c.what;
        EXPECT_FALSE(ScriptCopyExists()) << c.what;
        EXPECT_EQ(fs::exists(destination_ / "prog.exe"), c.installed_first) << c.what;
        EXPECT_FALSE(fs::exists(system_ / "tool.dll")) << c.what;
        // Otherwise prog.exe from the case after Stop would still be there for the Esc case, which
        // expects none.
        fs::remove_all(destination_);
    }
    // Exit runs the end of the installation before INSTALL ends, as after the last entry.
    InstallerDriver driver;
    driver.Run({[&](InstallerDriver& d) {
        d.Click(IDC_STOP);  // disabled while asking: nothing happens
        look(d);
        d.Click(IDC_EXIT);
    }});
    // The click on Stop left the dialog asking.
    EXPECT_EQ(shown.state, 1);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Installer, DamagedAndUnsafeEntriesAreRefusedAndTheLoopGoesOn)
{
    const std::vector<std::string> entries = {
        "prog.ex$ prog.exe defdir",                            // three fields
        "prog.ex$ prog.exe defdir 1 extra",                    // five
        "prog.ex$ prog.exe defdir one",                        // a disk that is no number
        "prog.ex$ " + std::string(80, 'n') + " defdir 1",      // a field over 79 characters
        "prog.ex$ ..\\outside.exe defdir 1",                   // destinations that leave their directory
        "prog.ex$ ../outside.exe defdir 1",
        "prog.ex$ outside.exe .. 1",
        "prog.ex$ inside.exe a\\..\\.. 1",
        "prog.ex$ " + rtl::DosPath(dir_.path()) + "\\outside.exe defdir 1",
        "..\\secret.txt secret.txt defdir 1",                  // sources outside the media
        "Z:\\etc\\hostname hostname defdir 1",
        "/etc/hostname hostname defdir 1",
        "prog.ex$ tab\tname.exe defdir 1",
        "readme.txt readme.txt defdir 1",                      // a good entry still installs
    };
    // The last entry is good and the thirteen before it are refused. Count says 15 with 14 keys
    // written, so File15 is missing and counts as one more failure.
    WriteScript(entries, static_cast<int>(entries.size()) + 1);  // and the last key is missing
    // The file really exists beside the media folder, so its absence from the destination comes
    // from the refusal and not from a missing source.
    WriteBytes(dir_.path() / "secret.txt", tolvarin::test::TextBytes("not on the media"));
    std::vector<SetupLook> looks;
    std::vector<InstallerDriver::Step> steps = {[](InstallerDriver& d) { d.Click(IDC_GO); }};
    for (std::size_t i = 0; i <= entries.size() + 1; ++i)  // after each entry and at the end
        steps.push_back([&looks](InstallerDriver& d) { looks.push_back(d.Look()); });
    steps.push_back([](InstallerDriver& d) { d.Click(IDC_EXIT); });
    driver_.Run(steps);

    // 14 entries less the tab entry and the good one give 12 boxes; with the tab and the missing
    // key that makes 14 equal ones, and the closing box sums them up.
    std::vector<std::string> expected(entries.size() - 2, "Error: Initialization file seems to be corrupted.");
    expected.push_back("Error: Initialization file seems to be corrupted.");  // the tab
    expected.push_back("Error: Initialization file seems to be corrupted.");  // the missing key
    expected.push_back("Error: 14 of the 15 files could not be installed.");
    EXPECT_EQ(boxes_.Summary(), expected);
    ASSERT_FALSE(looks.empty());
    EXPECT_EQ(looks.back().line2, "Installation not completed");
    EXPECT_EQ(ReadBytes(destination_ / "readme.txt"), plain_["readme.txt"]);
    // Names are relative to the common parent of media and destination, so a file that climbed out
    // of the destination appears as plain outside.exe.
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
        written.insert(fs::relative(entry.path(), dir_.path()).string());
    for (const char* name : {"outside.exe", "Tolvarin/inside.exe", "Tolvarin/secret.txt", "Tolvarin/hostname",
                             "Tolvarin/outside.exe", "Tolvarin/prog.exe"})
        EXPECT_FALSE(written.contains(name)) << name;
}

// The destination is spelled in the code page; its folder is made and filled under its host name,
// in UTF-8.
TEST_F(Installer, ADestinationNamedOutsideAsciiIsMadeUnderItsHostName)
{
    WriteScript(kThreeEntries);
    // The three empty steps each let one entry be copied before Exit is clicked.
    const auto nextEntry = [](InstallerDriver&) {};
    const int exit_code = driver_.Run({
        [&](InstallerDriver& d) {
            // FC and C4 are ü and Ä in the Windows Western code page. Each escape ends where it
            // should because the next letter, r or l, is not a hexadecimal digit.
            d.TypeDestination(rtl::DosPath(dir_.path()) + "\\Spiele f\xFCr \xC4ltere");
            d.Click(IDC_GO);
        },
        nextEntry, nextEntry, nextEntry,
        [](InstallerDriver& d) { d.Click(IDC_EXIT); },
    });
    EXPECT_EQ(exit_code, 0);
    const fs::path installed = dir_.path() / "Spiele für Ältere";
    EXPECT_EQ(ReadBytes(installed / "prog.exe"), plain_["prog.ex$"]);
    EXPECT_EQ(ReadBytes(installed / "velkspat" / "pat00.gif"), plain_["velkspat/pat00.gi$"]);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Summary().front();
}

TEST_F(Installer, ADestinationThatCannotBeMadeIsRefusedAndGoAsksAgain)
{
    WriteScript({"readme.txt readme.txt defdir 1"});
    SetupLook refused;
    driver_.Run({
        [&](InstallerDriver& d) {
            // The folders above the last one are missing too, and INSTALL does not make a whole
            // chain of folders.
            d.TypeDestination(rtl::DosPath(dir_.path()) + "\\no\\such\\place");
            d.Click(IDC_GO);
        },
        [&](InstallerDriver& d) {
            refused = d.Look();
            // The refusal leaves the dialog asking, so the same run can be given a good
            // destination and started with Go again.
            d.TypeDestination(destination_dos_);
            d.Click(IDC_GO);
        },
        [](InstallerDriver&) {},  // after the entry
        [](InstallerDriver& d) { d.Click(IDC_EXIT); },
    });
    EXPECT_EQ(boxes_.Summary(),
              std::vector<std::string>{"Note: Specified destination directory is incorrect and cannot be created."});
    EXPECT_EQ(refused.state, 1);
    EXPECT_EQ(refused.edit, destination_dos_) << "the edit gets the directory back";
    EXPECT_EQ(ReadBytes(destination_ / "readme.txt"), plain_["readme.txt"]);
}

TEST_F(Installer, AnExistingDestinationAndAnEmptyScriptGoStraightToCompletion)
{
    // No entries means Count=0, so there is no entry after which a step could run: the step after
    // Go already sees the end.
    WriteScript({});
    fs::create_directories(destination_);
    SetupLook done;
    driver_.Run({
        [](InstallerDriver& d) { d.Click(IDC_GO); },
        [&done](InstallerDriver& d) {
            done = d.Look();
            d.Click(IDC_EXIT);
        },
    });
    EXPECT_EQ(done.line2, "Installation completed");
    // With no entries there is no share to compute, and the gauge still has to end full.
    EXPECT_EQ(done.gauge, 100);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Installer, ACountThatReadsBelowZeroIsADamagedScript)
{
    // Count is read as a signed 16-bit number: 32768 becomes -32768, 65535 becomes -1, and 99999
    // becomes 99999 - 2 * 65536 = -31073.
    for (const int count : {32768, 65535, 99999}) {
        WriteScript(kThreeEntries, count);
        tolvarin::test::BoxRecorder boxes;
        SetupLook done;
        InstallerDriver driver;
        driver.Run({
            [](InstallerDriver& d) { d.Click(IDC_GO); },
            [&done](InstallerDriver& d) {
                done = d.Look();
                d.Click(IDC_EXIT);
            },
        });
        EXPECT_EQ(boxes.Summary(), std::vector<std::string>{"Error: Initialization file seems to be corrupted."})
            << count;
        EXPECT_EQ(done.line2, "Installation not completed") << count;
        EXPECT_EQ(done.state, 4) << count;
        // The three keys are there and valid, so nothing but the count keeps the first entry from
        // being installed.
        EXPECT_FALSE(fs::exists(destination_ / "prog.exe")) << count;
        EXPECT_FALSE(ScriptCopyExists()) << count;
    }
}

TEST_F(Installer, AFileThatCannotBeCopiedGetsItsBoxAndTheEndSaysSo)
{
    // The failing entry comes first, so readme.txt arrives only if the loop goes on after a
    // failure.
    WriteScript({"missing.ex$ missing.exe defdir 1", "readme.txt readme.txt defdir 1"});
    SetupLook done;
    // Go, one empty step after each of the two entries, and the last step when the closing box has
    // been answered.
    driver_.Run({
        [](InstallerDriver& d) { d.Click(IDC_GO); },
        [](InstallerDriver&) {},
        [](InstallerDriver&) {},
        [&done](InstallerDriver& d) {
            done = d.Look();
            d.Click(IDC_EXIT);
        },
    });
    std::string missing = rtl::DosPath(media_) + "\\missing.ex$";
    for (char& c : missing)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(boxes_.Summary(), (std::vector<std::string>{"File Error: Could not open " + missing,
                                                          "Error: 1 of the 2 files could not be installed."}));
    EXPECT_EQ(done.line2, "Installation not completed");
    EXPECT_EQ(ReadBytes(destination_ / "readme.txt"), plain_["readme.txt"]);
}

// Opens the pipe for writing as soon as a reader opens it, so that a copy which reads from it
// gets its text instead of waiting for ever.
class PipeFeeder {
public:
    PipeFeeder(const fs::path& pipe, std::string text)
        : thread_([this, pipe, text] {
              // The thread may start before the pipe has been made in the constructor's body.
              // Opening fails then, and also while nobody reads, because a non-blocking open for
              // writing needs a reader; both are simply tried again after 10 ms.
              while (!stop_) {
                  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
                      ::close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
    }
    ~PipeFeeder()
    {
        // Set before the join: when no reader ever comes, as when the pipe is refused, this is
        // what ends the thread.
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before the thread so that it is initialised by the time the thread first reads it.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Gives a path the lower case in which INSTALL's boxes show it. The cast to unsigned char matters
// because tolower is undefined for the negative values that bytes above 127 can have.
std::string Lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(Installer, LinksAndPipesOnEitherSideLeadNowhereElse)
{
    const fs::path victim = dir_.path() / "victim.exe";
    WriteBytes(victim, tolvarin::test::TextBytes("another program"));
    fs::create_directories(destination_);
    // Writing through this link would overwrite victim.exe, so the copy has to replace the link
    // itself.
    fs::create_symlink(victim, destination_ / "prog.exe");
    fs::create_directories(dir_.path() / "elsewhere");
    // The folder that the selector names already exists but leads out of the destination, so a
    // file copied into it would land in elsewhere.
    fs::create_directory_symlink(dir_.path() / "elsewhere", destination_ / "velkspat");
    WriteBytes(dir_.path() / "secret.txt", tolvarin::test::TextBytes("not on the media"));
    fs::create_symlink(dir_.path() / "secret.txt", media_ / "outside.txt");
    // Leads from the media to its parent, so away\secret.txt names a real file without any dots in
    // the path.
    fs::create_directory_symlink(dir_.path(), media_ / "away");
    // The relative target is resolved from the link's own folder and stays on the media, so this
    // link is followed.
    fs::create_symlink("readme.txt", media_ / "alias.txt");
    const PipeFeeder pipe(media_ / "pipe.ex$", "from the pipe");
    const std::vector<std::string> entries = {
        "prog.ex$ prog.exe defdir 1",                  // over a link: the link is replaced
        "velkspat\\pat00.gi$ pat00.gif velkspat 1",    // into a selector folder that leads out
        "pipe.ex$ pipe.exe defdir 1",                  // from a pipe
        "outside.txt outside.txt defdir 1",            // from a link that leads off the media
        "away\\secret.txt secret.txt defdir 1",        // through a media folder that leads off it
        "velkspat folder.txt defdir 1",                // from a folder
        "alias.txt alias.txt defdir 1",                // from a link within the media
    };
    WriteScript(entries);
    std::vector<InstallerDriver::Step> steps = {[](InstallerDriver& d) { d.Click(IDC_GO); }};
    for (std::size_t i = 0; i < entries.size(); ++i)
        steps.push_back([](InstallerDriver&) {});
    steps.push_back([](InstallerDriver& d) { d.Click(IDC_EXIT); });
    driver_.Run(steps);

    const std::string media = Lowered(rtl::DosPath(media_));
    std::vector<std::string> expected;
    // In the order of the entries. The first and the last of the seven succeed, which leaves the
    // five refusals that the closing box counts.
    for (const char* refused : {"\\velkspat\\pat00.gi$", "\\pipe.ex$", "\\outside.txt", "\\away\\secret.txt", "\\velkspat"})
        expected.push_back("File Error: Could not copy " + media + refused);
    expected.push_back("Error: 5 of the 7 files could not be installed.");
    EXPECT_EQ(boxes_.Summary(), expected);
    EXPECT_FALSE(fs::is_symlink(destination_ / "prog.exe"));
    EXPECT_EQ(ReadBytes(destination_ / "prog.exe"), plain_["prog.ex$"]);
    // The target of the replaced link keeps its contents, which shows that nothing was written
    // through it.
    EXPECT_EQ(ReadBytes(victim), tolvarin::test::TextBytes("another program"));
    EXPECT_TRUE(fs::is_empty(dir_.path() / "elsewhere"));
    for (const char* name : {"pipe.exe", "outside.txt", "secret.txt", "folder.txt"})
        EXPECT_FALSE(fs::exists(destination_ / name)) << name;
    EXPECT_EQ(ReadBytes(destination_ / "alias.txt"), plain_["readme.txt"]);
}

TEST_F(Installer, AScriptThatIsMissingOrHasNoDestinationEndsInstallAfterItsBox)
{
    std::string script = rtl::DosPath(media_) + "\\setup.ini";
    for (char& c : script)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    {
        tolvarin::test::BoxRecorder boxes;
        InstallerDriver driver;
        EXPECT_EQ(driver.Run({}), 0);
        EXPECT_EQ(boxes.Summary(), std::vector<std::string>{"File Error: Could not open " + script});
    }
    {
        // The stream is a temporary that is closed at the end of the statement, so the script is
        // complete on disk before INSTALL reads it.
        std::ofstream(media_ / "setup.ini") << "[Name]\nApplication=No destination\n[Files]\nCount=1\n";
        tolvarin::test::BoxRecorder boxes;
        InstallerDriver driver;
        EXPECT_EQ(driver.Run({}), 0);
        EXPECT_EQ(boxes.Summary(), std::vector<std::string>{
                                       "Error: Initialization file error.  Setup files may be corrupted."});
        // The script could be opened this time, and no copy of it may be left in the Windows
        // directory on this way out either.
        EXPECT_FALSE(ScriptCopyExists());
    }
}

TEST_F(Installer, AScriptThatIsAPipeIsRefusedUnread)
{
    // The text names a destination, so if INSTALL did read the pipe it would get past the check
    // for a missing one and would not show the box expected here.
    const PipeFeeder pipe(media_ / "setup.ini", "[Paths]\nDefault=" + destination_dos_ + "\n");
    EXPECT_EQ(driver_.Run({}), 0);
    EXPECT_EQ(boxes_.Summary(),
              std::vector<std::string>{"File Error: Could not copy " + Lowered(rtl::DosPath(media_) + "\\setup.ini")});
    EXPECT_FALSE(ScriptCopyExists());
}

TEST_F(Installer, WithoutTheTokenInstallRefusesBeforeAnyWindow)
{
    // No argument, a token that does not match, and the right token in second place: it counts
    // only as the first argument. The loop variable is a copy because the elements of the list are
    // const and argv needs writable text.
    for (std::vector<std::string> arguments : {std::vector<std::string>{"install.exe"},
                                               std::vector<std::string>{"install.exe", "tolvarinsetupstage2"},
                                               std::vector<std::string>{"install.exe", "x", kStartupToken}}) {
        tolvarin::test::BoxRecorder boxes;
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // The entry point is called directly, without the driver, since no dialog appears for it
        // to act on.
        EXPECT_EQ(OwlMain(static_cast<int>(argv.size()), argv.data()), 0);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Summary()[0], "Setup: Please run SETUP.EXE first.");
        EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
        // The refusal comes before INSTALL has any window that could own the box.
        EXPECT_FALSE(boxes.Boxes()[0].owner);
    }
    EXPECT_FALSE(ScriptCopyExists());
}

}  // namespace
