// One stereogram run on a picture window, for the time its entry point works: it marks the
// window as busy, pumps the program's messages between chunks, and once the
// run has unwound closes the window when the user asked to close it meanwhile.
#pragma once

#include <functional>

class TStereogramProgress;
class TVelksWnd;

class TStereogramRun {
public:
    explicit TStereogramRun(TVelksWnd& window);
    ~TStereogramRun();
    TStereogramRun(const TStereogramRun&) = delete;
    TStereogramRun& operator=(const TStereogramRun&) = delete;

    // The window asks to be closed after the run in any case (a stopped figure stereogram).
    void CloseWindowAfterwards();

    // Pumps the program's messages after a chunk: true when the run is to stop (Stop, a close
    // or a quit went through the pump, or the window was asked to close).
    static bool PumpSaysStop(TVelksWnd& window);

    // The chunk loop: shift_chunk(y) works on the chunk of `rows` rows from row y, for y = 0,
    // rows, 2 rows ... below height; after each chunk the messages are pumped and, unless the
    // run is to stop, the progress is sent. True when the run was stopped.
    static bool ShiftChunks(TVelksWnd& window, TStereogramProgress& progress, int height, int rows,
                            const std::function<void(int y)>& shift_chunk);

private:
    TVelksWnd& window_;
};

// Tells the user that the run failed for want of memory or a bitmap; the run then stops.
void ReportRunFailure(TVelksWnd& window, const char* text);
