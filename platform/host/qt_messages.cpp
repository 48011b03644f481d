/*
 * Filters Qt's messages through one handler, which prints the critical and fatal ones under the
 * stored program name.
 */
#include "platform/host/qt_messages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::host {

namespace {
std::string program;

void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.toLocal8Bit().constData());
    // _Exit ends the process at once, without running static destructors or atexit handlers.
    if (type == QtFatalMsg)
        std::_Exit(1);
}
}  // namespace

void KeepQtQuiet(const char* program_name)
{
    program = program_name;
    qInstallMessageHandler(Handle);
}

}  // namespace platform::host
