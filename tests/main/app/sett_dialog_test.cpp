/*
 * Runs the Settings dialog of a real frame and checks that what ends up in frame.Settings follows
 * from what is typed and clicked. Each test starts a SettingsFixture, puts a record into the frame
 * or the INI file, and hands RunSettingsDialog a function that acts on the open dialog and returns
 * the id it is closed with. The record is compared after the dialog has ended. One table of cases
 * holds the correction rules; the other two tests look at what the dialog shows as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/app/modal_dialog.h"
#include "tests/main/app/settings_fixture.h"

namespace {

using namespace tolvarin::test;

constexpr int kRestoreDefaults = 106;
constexpr int kScanMethods = 113;

void Click(HWND dialog, int id)
{
    ClickInDialog(dialog, id);
}

void RunSettingsDialog(TTolvarinWnd& frame, const std::function<int(HWND dialog)>& act)
{
    RunDialogCommand(frame.HWindow, CM_SETTINGS, act);
}

std::vector<std::string> ScanMethodNames(HWND dialog)
{
    std::vector<std::string> names;
    const LRESULT count = SendDlgItemMessage(dialog, kScanMethods, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so a name must fit in 39 characters and the
        // closing zero.
        char name[40] = {};
        SendDlgItemMessage(dialog, kScanMethods, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(name));
        names.emplace_back(name);
    }
    return names;
}

// What the dialog shows: texts of edits, boxes checked and unchecked, the method selected.
struct ShownState {
    std::vector<std::pair<int, std::string>> texts;
    std::vector<int> checked;
    std::vector<int> unchecked;
    // Index in the list, counted from 0, so one less than ShiftDir; CB_ERR when none is selected.
    LRESULT method;
};

void ExpectShown(HWND dialog, const ShownState& state)
{
    for (const auto& [id, text] : state.texts)
        EXPECT_EQ(TextOf(GetDlgItem(dialog, id)), text) << id;
    for (const int id : state.checked)
        EXPECT_EQ(IsDlgButtonChecked(dialog, id), 1u) << id;
    for (const int id : state.unchecked)
        EXPECT_EQ(IsDlgButtonChecked(dialog, id), 0u) << id;
    EXPECT_EQ(SendDlgItemMessage(dialog, kScanMethods, CB_GETCURSEL, 0, 0), state.method);
}

void ExpectSettings(const TVelksSettings& got, const TVelksSettings& want)
{
    // The fields are compared one by one so that a failure names the field. One added to
    // TVelksSettings is not checked until it has a row here.
    const struct {
        const char* name;
        std::int16_t TVelksSettings::*field;
    } fields[] = {{"dx", &TVelksSettings::dx},         {"dy", &TVelksSettings::dy},
                  {"da", &TVelksSettings::da},         {"zmax", &TVelksSettings::zmax},
                  {"zmin", &TVelksSettings::zmin},     {"w", &TVelksSettings::w},
                  {"h", &TVelksSettings::h},           {"gapValue", &TVelksSettings::gapValue},
                  {"DepthSel", &TVelksSettings::DepthSel}, {"Marker", &TVelksSettings::Marker},
                  {"UseBMP", &TVelksSettings::UseBMP}, {"ShiftDir", &TVelksSettings::ShiftDir}};
    for (const auto& field : fields)
        EXPECT_EQ(got.*field.field, want.*field.field) << field.name;
}

// One thing the user does in the dialog: types a text into an edit, or clicks a control (no text).
struct Step {
    int id;
    const char* text = nullptr;
};

// One run of the dialog. Fields of before and after that a row leaves out have the defaults of
// TVelksSettings, so {.w = 200} also demands that the other fields end at their defaults.
struct DialogCase {
    const char* what;
    TVelksSettings before;
    std::vector<Step> steps;
    int closed_with;
    TVelksSettings after;
};

// Differs from the defaults in each field, so a value that was restored cannot be taken for one
// that was kept.
const TVelksSettings kOther{.dx = 5, .dy = -7, .da = 30, .zmax = 40, .zmin = 10, .w = 640, .h = 480,
                            .gapValue = 80, .DepthSel = 2, .Marker = 0, .UseBMP = 1, .ShiftDir = 3};

// The width must lie between twice the gap and 1200: with gap 100, 150 is raised to 200 and 1201
// goes back to 400; with gap 140, 250 becomes 280. The low 16 bits of 70000 are 4464, past 1200,
// so the width is 400 again, while 65736 leaves 200, still a valid displacement. The first 19
// characters of the long height are sixteen zeros and 123. Control 110 has a limit of 180, so 181
// becomes 0 and -180 stays.
const DialogCase kCases[] = {
    {"gap 50 becomes 100", {}, {{107, "50"}}, IDOK, {}},
    {"gap 51 stays", {}, {{107, "51"}}, IDOK, {.gapValue = 51}},
    {"gap 150 stays", {}, {{107, "150"}}, IDOK, {.gapValue = 150}},
    {"gap 151 becomes 100", {}, {{107, "151"}}, IDOK, {}},
    {"width 150 with gap 100 becomes 200", {}, {{104, "150"}}, IDOK, {.w = 200}},
    {"width 200 with gap 100 stays", {}, {{104, "200"}}, IDOK, {.w = 200}},
    {"width 1200 stays", {}, {{104, "1200"}}, IDOK, {.w = 1200}},
    {"width 1201 becomes 400", {}, {{104, "1201"}}, IDOK, {}},
    {"width is measured against the gap just read", {}, {{107, "140"}, {104, "250"}}, IDOK, {.w = 280, .gapValue = 140}},
    {"height 0 becomes 400", {.h = 300}, {{105, "0"}}, IDOK, {}},
    {"height -5 becomes 400", {.h = 300}, {{105, "-5"}}, IDOK, {}},
    {"height 1200 stays", {}, {{105, "1200"}}, IDOK, {.h = 1200}},
    {"displacements at and past their limits", {},
     {{101, "-200"}, {102, "190"}, {110, "181"}}, IDOK, {.dx = -200, .dy = 190}},
    {"displacements past their limits become 0", {.dx = 3, .dy = 3, .da = 3},
     {{101, "201"}, {102, "-201"}, {110, "-180"}}, IDOK, {.da = -180}},
    {"Zmin above Zmax are exchanged", {}, {{103, "50"}, {114, "20"}}, IDOK, {.zmax = 50, .zmin = 20}},
    {"equal Zmin and Zmax stay equal", {}, {{103, "30"}, {114, "30"}}, IDOK, {.zmax = 30, .zmin = 30}},
    {"a typed number keeps its low 16 bits", {}, {{104, "70000"}, {101, "65736"}}, IDOK, {.dx = 200}},
    {"blanks, a sign and trailing text", {}, {{101, "  -12px"}, {102, "+7"}}, IDOK, {.dx = -12, .dy = 7}},
    {"text that is no number reads as 0", {},
     {{104, "wide"}, {105, "high"}, {107, "gap"}, {103, "z"}}, IDOK, {.w = 200}},
    {"only the first 19 characters are read", {}, {{105, "000000000000000012345"}}, IDOK, {.h = 123}},
    {"check boxes, depth source and method", {},
     {{109}, {111}, {112}}, IDOK, {.DepthSel = 2, .Marker = 0, .UseBMP = 1}},
    {"Cancel reads nothing", kOther, {{104, "999"}, {109}}, IDCANCEL, kOther},
    {"Restore Defaults then Cancel keeps the defaults and the texture switch", kOther,
     {{kRestoreDefaults}}, IDCANCEL, {.UseBMP = 1}},
    {"nothing is read while Restore Defaults is checked", kOther,
     {{kRestoreDefaults}, {104, "999"}, {111}}, IDOK, {.UseBMP = 1}},
    {"Restore Defaults unchecked again reads the controls", kOther,
     {{kRestoreDefaults}, {kRestoreDefaults}, {104, "500"}}, IDOK, {.w = 500, .UseBMP = 1}},
    {"a method outside 1 to 3 selects none and stores 0", {.ShiftDir = 5}, {}, IDOK, {.ShiftDir = 0}},
};

TEST(SettingsDialog, ReadsAndCorrectsEveryControlAsTheTableSays)
{
    SettingsFixture fixture;
    TTolvarinWnd& frame = fixture.Start();
    for (const DialogCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The rows share one frame, so the whole record is replaced before each run and nothing
        // carries over from the row before.
        frame.Settings = c.before;
        RunSettingsDialog(frame, [&](HWND dialog) {
            for (const Step& step : c.steps) {
                if (step.text != nullptr)
                    SetDlgItemText(dialog, step.id, step.text);
                else
                    Click(dialog, step.id);
            }
            return c.closed_with;
        });
        ExpectSettings(frame.Settings, c.after);
    }
}

TEST(SettingsDialog, ShowsTheRecordAndRestoringTheDefaultsShowsThemWithOneListOfMethods)
{
    SettingsFixture fixture;
    TTolvarinWnd& frame = fixture.Start();
    frame.Settings = kOther;
    RunSettingsDialog(frame, [&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), "VELKS Settings");
        ExpectShown(dialog, {{{104, "640"}, {102, "-7"}, {114, "40"}}, {112, 111}, {108, 109, kRestoreDefaults}, 2});
        if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR")) {
            EXPECT_TRUE(platform::user::automation::SaveScreenshot(
                dialog, (std::filesystem::path(keep) / "settings-dialog.png").string()));
        }
        // An odd number of clicks leaves the box checked. The repeats would show methods being
        // added to the list again, which must hold just the three names below.
        for (int click = 0; click < 3; ++click)
            Click(dialog, kRestoreDefaults);
        EXPECT_EQ(ScanMethodNames(dialog), (std::vector<std::string>{"Left-To-Right", "Orvenil", "Tashkel"}));
        // Box 111 stays checked though its default is off: restoring the defaults keeps UseBMP as
        // kOther had it.
        ExpectShown(dialog, {{{104, "400"}, {102, "0"}, {114, "63"}}, {108, 109, 111}, {112}, 1});
        return IDOK;
    });
    ExpectSettings(frame.Settings, {.UseBMP = 1});
}

TEST(SettingsDialog, AMethodOfFiveFromTheFileOpensWithNoneSelected)
{
    SettingsFixture fixture;
    // Written before Start, because the settings are read when the program starts.
    fixture.WriteIni({"[DEMO]", "ShiftDir=5"});
    TTolvarinWnd& frame = fixture.Start();
    RunSettingsDialog(frame, [&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessage(dialog, kScanMethods, CB_GETCURSEL, 0, 0), CB_ERR);
        // Index 0 is the first method, which OK stores as 1. With nothing selected the index is
        // CB_ERR, -1, and 0 is stored, as the last row of the table expects.
        SendDlgItemMessage(dialog, kScanMethods, CB_SETCURSEL, 0, 0);
        return IDOK;
    });
    EXPECT_EQ(frame.Settings.ShiftDir, 1);
}

}  // namespace
