// TEventHandler: the base of every object with a response table (windows, dialogs, the
// application). It finds and calls the entries that match a message, a command or a
// notification.
#pragma once

#include <span>

#include "platform/owl/response_table.h"

class TEventHandler {
public:
    virtual ~TEventHandler() = default;

    static const TResponseTableBase Responses;  // empty: the end of every chain
    virtual const TResponseTableBase& GetResponseTable() const { return Responses; }

    // Calls the handler of `message`; false when the tables have none.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Calls the handler of command `id`; false when the tables have none.
    bool DispatchCommand(UINT id);
    // Calls the handler of notification `code` of child control `id`: an entry for that code,
    // else an entry for any notification of the control; false when the tables have neither.
    bool DispatchNotification(UINT id, UINT code);

    bool HandlesCommand(UINT id) const;
    // Answers the enabler: an enabler entry for its command decides first; else a handler for the
    // command enables it. False when the tables have neither.
    bool AnswerEnabler(TCommandEnabler& enabler);
};

namespace owl {

// Gives a command to the first object on the route that handles it; false when none does.
bool RouteCommand(std::span<TEventHandler* const> route, UINT id);
// Asks the route about the enabler's command; the command is grayed when no object answers.
void RouteEnabler(std::span<TEventHandler* const> route, TCommandEnabler& enabler);

}  // namespace owl
