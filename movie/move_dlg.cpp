/*
 * Edits a movie's frame list and settings inside a file-open dialog. The step and Set buttons work
 * at once on WorkMovie, while title, frame time and switches stay in their controls until OK or a
 * double-click on a file collects them. Execute then copies the result to the caller's movie,
 * which must outlive the dialog. Frame numbers on screen count from 1 and are stored at entry n -
 * 1; the list up to Count has no gaps.
 */
#include "movie/move_dlg.h"

#include <algorithm>
#include <string>

#include "common/btn_bits.h"
#include "common/path_parts.h"
#include "common/window_text.h"
#include "movie/decimal_text.h"
#include "movie/frame_picture.h"
#include "platform/bwcc/bwcc.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"

namespace {

constexpr int kNextButton = 211;
constexpr int kLoopBox = 212;
constexpr int kFrameTimeEdit = 213;
constexpr int kPrevButton = 214;
constexpr int kRandomBox = 215;
constexpr int kMovieFileEdit = 216;
constexpr int kSetButton = 221;
constexpr int kFrameNumberEdit = 222;
constexpr int kNormalBitmaps = 1000;
constexpr int kPressedBitmaps = 3000;

}  // namespace

const TResponseTable<TMoveDlg> TMoveDlg::Responses{&TFileOpenDialog::Responses, {
    owl::OnChildNotifyAny(kNextButton, &TMoveDlg::NextFrame),
    owl::OnChildNotifyAny(kPrevButton, &TMoveDlg::PrevFrame),
    owl::OnChildNotifyAny(kSetButton, &TMoveDlg::SetFrameFile),
    owl::OnCommand(IDOK, &TMoveDlg::CmOk),
    owl::OnChildNotify(file_dialog_id::kFiles, LBN_DBLCLK, &TMoveDlg::EvFileDoubleClick),
}};

TMoveDlg::TMoveDlg(TWindow* parent, TData& data, TResId template_id, MovieData* movie)
    : TFileOpenDialog(parent, data, std::move(template_id)), Movie(movie)
{
    // The clamp bounds the copy below to the 32 entries that both arrays have.
    WorkMovie.Count = std::clamp<std::int16_t>(movie->Count, 0, kMaxFrames);
    WorkMovie.Loop = movie->Loop;
    WorkMovie.Random = movie->Random;
    WorkMovie.FrameTime = movie->FrameTime;
    std::copy_n(movie->Files.begin(), WorkMovie.Count, WorkMovie.Files.begin());
    WorkMovie.Title = movie->Title;
}

TMoveDlg::~TMoveDlg()
{
    // These stay null if the dialog's window was never set up, and deleting null does nothing.
    delete SetBits;
    delete NextBits;
    delete PrevBits;
}

void TMoveDlg::SetupWindow()
{
    // The base class fills its controls first; ShowFrame below selects in its file list and
    // overwrites its name box.
    TFileOpenDialog::SetupWindow();
    if (WorkMovie.Title.empty())
        WorkMovie.Title = "untitled.vmv";
    SetDlgItemText(kMovieFileEdit, WorkMovie.Title.c_str());
    SetDlgItemText(kFrameNumberEdit, "1");
    if (WorkMovie.Count > 0)
        ShowFrame(1);
    CheckDlgButton(HWindow, kLoopBox, WorkMovie.Loop ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(HWindow, kRandomBox, WorkMovie.Random ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kFrameTimeEdit, std::to_string(WorkMovie.FrameTime).c_str());
    SetBits = new TBtnBits(this, kSetButton, kNormalBitmaps, kPressedBitmaps);
    NextBits = new TBtnBits(this, kNextButton, kNormalBitmaps, kPressedBitmaps);
    PrevBits = new TBtnBits(this, kPrevButton, kNormalBitmaps, kPressedBitmaps);
}

std::string TMoveDlg::ItemText(int id) const
{
    return WindowText(GetDlgItem(id));
}

std::int16_t TMoveDlg::FrameNumber() const
{
    // Nine characters give at most 999999999. Narrowing then keeps the low 16 bits, so 40000
    // becomes -25536, which the range checks of ShowFrame and SetFrameFile reject.
    const std::string text = ItemText(kFrameNumberEdit).substr(0, 9);
    return static_cast<std::int16_t>(DecimalValue(text));
}

void TMoveDlg::ShowFrame(std::int16_t n)
{
    if (n < 1 || n > WorkMovie.Count)
        return;
    const std::string& path = WorkMovie.Files[n - 1];
    const std::string name = GetFileNamePart(path);
    // A start index of -1 makes the list box search from its first entry.
    SendDlgItemMessage(file_dialog_id::kFiles, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(name.c_str()));
    SetDlgItemText(file_dialog_id::kFileName, path.c_str());
}

void TMoveDlg::NextFrame()
{
    // Held in an int, so that 32767 + 1 does not wrap before the check.
    const int next = FrameNumber() + 1;
    // With 5 frames, 6 is accepted as the empty place for a new frame and 7 is refused; with 32
    // frames, 33 is refused by the second test.
    if (next > WorkMovie.Count + 1 || next > kMaxFrames)
        return;
    SetDlgItemText(kFrameNumberEdit, std::to_string(next).c_str());
    // On the empty place the name box keeps its text, ready to be picked or changed for the new
    // frame.
    if (next <= WorkMovie.Count)
        ShowFrame(static_cast<std::int16_t>(next));
}

void TMoveDlg::PrevFrame()
{
    const int previous = FrameNumber() - 1;
    if (previous < 1)
        return;
    SetDlgItemText(kFrameNumberEdit, std::to_string(previous).c_str());
    // Has no effect while the number is still above Count: 20 typed with 5 frames steps to 19 and
    // leaves the file selection alone.
    ShowFrame(static_cast<std::int16_t>(previous));
}

void TMoveDlg::SetFrameFile()
{
    const std::int16_t n = FrameNumber();
    // Only an existing frame or the one right after the last may be set: with 3 frames, 4 appends
    // and 5 is ignored.
    if (n < 1 || n > WorkMovie.Count + 1 || n > kMaxFrames)
        return;
    std::string path = rtl::getcwd();
    AppendPathPart(path, ItemText(file_dialog_id::kFileName));
    if (!CanReadFile(path)) {
        BWCCMessageBox(HWindow, "Specified file does not exist", "Note", MB_OK);
        return;
    }
    // Count grows only after the file has passed the check, so a refused file leaves the working
    // copy unchanged.
    if (n > WorkMovie.Count)
        WorkMovie.Count = n;
    // Stored in upper case; names resolve regardless of case.
    std::transform(path.begin(), path.end(), path.begin(), rtl::ToUpperAscii);
    WorkMovie.Files[n - 1] = path;
}

void TMoveDlg::CmOk()
{
    // The controls are read before the base class handles OK, while the dialog's window still
    // exists.
    TakeValues();
    TFileOpenDialog::CmOk();
}

void TMoveDlg::EvFileDoubleClick()
{
    TakeValues();
    // Passes the double-click on to the file dialog, which does its own work with it.
    DefaultProcessing();
}

void TMoveDlg::TakeValues()
{
    const std::string title = ItemText(kMovieFileEdit);
    WorkMovie.Title = title.empty() ? "movvelks.vmv" : title;
    // Text without leading digits counts as 0 and negative numbers are raised to 0: "250 ms" gives
    // 250, "-5" gives 0.
    WorkMovie.FrameTime = std::max(0, DecimalValue(ItemText(kFrameTimeEdit)));
    WorkMovie.Loop = IsDlgButtonChecked(HWindow, kLoopBox) == BST_CHECKED ? 1 : 0;
    WorkMovie.Random = IsDlgButtonChecked(HWindow, kRandomBox) == BST_CHECKED ? 1 : 0;
    taken_ = true;
}

int TMoveDlg::Execute()
{
    const int result = TFileOpenDialog::Execute();
    // Both conditions are needed: Cancel leaves the movie untouched, and so does an OK that never
    // went through TakeValues.
    if (result != IDOK || !taken_)
        return result;
    Movie->FrameTime = WorkMovie.FrameTime;
    Movie->Count = WorkMovie.Count;
    Movie->Loop = WorkMovie.Loop;
    Movie->Random = WorkMovie.Random;
    // Only the first Count entries are copied; whatever the movie holds beyond them is outside its
    // list.
    std::copy_n(WorkMovie.Files.begin(), WorkMovie.Count, Movie->Files.begin());
    Movie->Title = WorkMovie.Title;
    return result;
}
