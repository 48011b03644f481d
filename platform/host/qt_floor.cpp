// The floor under the start-up of every program of the suite: Qt Widgets alone, started on the
// offscreen display and doing nothing of its own. The start-up scripts run it beside the
// programs, so a figure of theirs can be read against what the platform itself costs.
//   qt_floor application   makes the Qt application and ends
//   qt_floor window        also shows a top-level window with a menu bar of one menu and ends
//                          when its event loop first waits, telling so first by a byte on the
//                          descriptor TOLVARIN_STARTUP_FD names, as the programs do
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenuBar>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    const bool window = argc > 1 && std::strcmp(argv[1], "window") == 0;
    // Left to the end of the process, as the suite's programs leave theirs: deleting it would
    // start fontconfig only to tear it down.
    auto* application = new QApplication(argc, argv);
    if (!window)
        return 0;
    QWidget frame;
    QMenuBar bar(&frame);
    bar.addMenu("&File")->addAction("E&xit");
    frame.resize(640, 480);
    frame.show();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        if (const char* fd = std::getenv("TOLVARIN_STARTUP_FD"))
            (void)!write(std::atoi(fd), "", 1);
        std::_Exit(0);
    });
    return application->exec();
}
