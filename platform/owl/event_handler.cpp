/*
 * Looks up messages, commands, notifications and enabler questions in an object's response table
 * and calls the entry that matches. Each lookup goes through the virtual GetResponseTable, so an
 * object's own table is used even from this base class. The two functions in namespace owl try a
 * list of objects in order and stop at the first one that answers.
 */
#include "platform/owl/event_handler.h"

#include "platform/owl/command_enabler.h"

const TResponseTableBase TEventHandler::Responses{nullptr, {}};

bool TEventHandler::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const TResponseEntry* entry = GetResponseTable().Find([message](const TResponseEntry& e) {
        return e.kind == TResponseEntry::Kind::Message && e.message == message;
    });
    if (entry == nullptr)
        return false;
    // `result` is written only when an entry exists; on false the caller's value is unchanged.
    result = entry->handler(*this, wParam, lParam);
    return true;
}

bool TEventHandler::DispatchCommand(UINT id)
{
    const TResponseEntry* entry =
        GetResponseTable().Find([id](const TResponseEntry& e) { return e.MatchesCommand(id); });
    if (entry == nullptr)
        return false;
    // The id travels as wParam, so one handler can serve several commands and still tell them
    // apart. The handler's return value is dropped.
    entry->handler(*this, static_cast<WPARAM>(id), 0);
    return true;
}

bool TEventHandler::DispatchNotification(UINT id, UINT code)
{
    const TResponseTableBase& table = GetResponseTable();
    const TResponseEntry* entry = table.Find([id, code](const TResponseEntry& e) {
        return e.kind == TResponseEntry::Kind::Notification && e.first_id == id && e.code == code;
    });
    if (entry == nullptr) {
        // This runs only after the exact code found nothing, so an entry for the code wins
        // wherever the two stand in the table.
        entry = table.Find([id](const TResponseEntry& e) {
            return e.kind == TResponseEntry::Kind::AnyNotification && e.first_id == id;
        });
    }
    if (entry == nullptr)
        return false;
    entry->handler(*this, static_cast<WPARAM>(id), 0);
    return true;
}

bool TEventHandler::HandlesCommand(UINT id) const
{
    return GetResponseTable().Find([id](const TResponseEntry& e) { return e.MatchesCommand(id); }) != nullptr;
}

bool TEventHandler::AnswerEnabler(TCommandEnabler& enabler)
{
    const UINT id = enabler.GetId();
    const TResponseTableBase& table = GetResponseTable();
    // An enabler entry decides first; one that decides nothing leaves the question open.
    const TResponseEntry* entry = table.Find([id](const TResponseEntry& e) {
        return e.kind == TResponseEntry::Kind::CommandEnable && e.first_id == id;
    });
    if (entry != nullptr) {
        entry->enabler(*this, enabler);
        if (enabler.WasHandled())
            return true;
    }
    if (!HandlesCommand(id))
        return false;
    // Having a handler is enough to enable the command when no enabler entry has decided.
    enabler.Enable(true);
    return true;
}

namespace owl {

bool RouteCommand(std::span<TEventHandler* const> route, UINT id)
{
    // Null places in the route are skipped, so callers may push objects that do not exist.
    for (TEventHandler* target : route) {
        if (target != nullptr && target->DispatchCommand(id))
            return true;
    }
    return false;
}

void RouteEnabler(std::span<TEventHandler* const> route, TCommandEnabler& enabler)
{
    for (TEventHandler* target : route) {
        if (target != nullptr && target->AnswerEnabler(enabler))
            return;
    }
    enabler.Enable(false);
}

}  // namespace owl
