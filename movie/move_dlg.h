// TMoveDlg, the movie editor: the file-open dialog on the player's template 101, with a frame
// number and its step buttons, a Set button that gives the file named in the dialog to that
// frame, the frame time, the Loop and Random switches and the movie file's name. It edits a
// working copy of the movie; the movie itself changes only when the dialog ends with OK.
#pragma once

#include <cstdint>
#include <string>

#include "movie/movie_data.h"
#include "platform/owl/open_save_dialog.h"

class TBtnBits;

class TMoveDlg : public TFileOpenDialog {
public:
    TMoveDlg(TWindow* parent, TData& data, TResId template_id, MovieData* movie);
    ~TMoveDlg() override;

    static const TResponseTable<TMoveDlg> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Runs the dialog; when it ends with OK, the values taken at OK go to the movie.
    int Execute() override;

    // Selects frame n's file in the file list and shows its path in the name box (1 to Count).
    void ShowFrame(std::int16_t n);
    // Step the frame number: Next up to one empty frame after the last (never past 32), Prev
    // down to 1.
    void NextFrame();
    void PrevFrame();
    // Gives the file named in the name box, in the directory shown, to the frame number.
    void SetFrameFile();
    // Takes the title, frame time and switches, then runs the file dialog's own OK.
    void CmOk() override;

    MovieData WorkMovie;
    MovieData* Movie;
    TBtnBits* SetBits = nullptr;
    TBtnBits* NextBits = nullptr;
    TBtnBits* PrevBits = nullptr;

protected:
    void SetupWindow() override;

private:
    // The whole text of a control.
    std::string ItemText(int id) const;
    // A double-click on a file ends the dialog as OK does, so it takes the values too.
    void EvFileDoubleClick();
    // What OK takes from the controls into the working copy: title, frame time and switches.
    void TakeValues();
    // The number in the Frame No. box: its first 9 characters, kept in 16 bits.
    std::int16_t FrameNumber() const;

    bool taken_ = false;  // OK has taken the values of the controls
};
