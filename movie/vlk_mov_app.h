// TVlkMovApp: the movie player's application object. It makes the frame with the movie window as
// client, the tool bar and the status bar, and handles the player's commands, which reach it
// after the frame and the movie window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/owl/application.h"
#include "platform/owl/control_bar.h"

class TMovWnd;
class TVlkMovFrame;

class TVlkMovApp : public TApplication {
public:
    // `movie_file` is the movie named on the command line; empty when none.
    TVlkMovApp(const char* name, std::string movie_file);

    static const TResponseTable<TVlkMovApp> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    void InitMainWindow() override;

    void CmFileOpen();
    void CmFileSave();
    void CmStop();
    void CmPlay();
    void CmNextFrame();
    void CmEdit();
    // Moves the tool bar on round the frame: top, left, right, top again.
    void CmToolbarPosition();
    void CmHelp();

    std::string CmdFile;
    TVlkMovFrame* Frame = nullptr;
    TMovWnd* MovWnd = nullptr;
    TControlBar* ControlBar = nullptr;
    std::int16_t ToolbarPos = 0;  // 0 top, 1 left, 2 right

private:
    // The tool bar of the frame: twelve gadgets, every button disabled until idle enabling.
    static TControlBar* CreateControlBar(TVlkMovFrame* frame);
    // While playing only Stop of the buttons Play, Next, Edit, Exit and Stop is enabled; else all
    // of them but Stop.
    void SetPlayingButtons(bool playing);
};
