// Response tables: each class lists the messages, commands and control notifications it handles
// in one static table that names the table searched next (its base class's). A look-up walks
// from the object's own class towards TEventHandler and takes the first entry that matches.
//
//     class TMovWnd : public TWindow {
//         ...
//         static const TResponseTable<TMovWnd> Responses;
//         const TResponseTableBase& GetResponseTable() const override { return Responses; }
//     };
//     const TResponseTable<TMovWnd> TMovWnd::Responses{&TWindow::Responses, {
//         owl::OnKeyDown(&TMovWnd::EvKeyDown),
//     }};
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/base/wintypes.h"

class TEventHandler;
class TCommandEnabler;

// One entry. Messages match by number; commands by id (or an id range); notifications by the
// control's id and the notification code (or any code); enablers by command id.
struct TResponseEntry {
    enum class Kind { Message, Command, Notification, AnyNotification, CommandEnable };
    // Handlers get the object, the message's parameters and the command id (for commands).
    using Handler = std::function<LRESULT(TEventHandler&, WPARAM, LPARAM)>;
    using Enabler = std::function<void(TEventHandler&, TCommandEnabler&)>;

    Kind kind = Kind::Message;
    UINT message = 0;    // Message
    UINT first_id = 0;   // Command, Notification, AnyNotification, CommandEnable
    UINT last_id = 0;
    UINT code = 0;       // Notification
    Handler handler{};
    Enabler enabler{};

    bool MatchesCommand(UINT id) const { return kind == Kind::Command && id >= first_id && id <= last_id; }
};

class TResponseTableBase {
public:
    TResponseTableBase(const TResponseTableBase* next, std::vector<TResponseEntry> entries)
        : next_(next), entries_(std::move(entries)) {}

    // The first entry of this table or of the tables after it that satisfies `matches`.
    template <typename Predicate>
    const TResponseEntry* Find(Predicate matches) const
    {
        for (const TResponseTableBase* table = this; table != nullptr; table = table->next_) {
            for (const TResponseEntry& entry : table->entries_) {
                if (matches(entry))
                    return &entry;
            }
        }
        return nullptr;
    }
    const TResponseTableBase* Next() const { return next_; }

private:
    const TResponseTableBase* next_;
    std::vector<TResponseEntry> entries_;
};

// The table of class T; its entries call members of T.
template <typename T>
class TResponseTable : public TResponseTableBase {
public:
    TResponseTable(const TResponseTableBase* next, std::initializer_list<TResponseEntry> entries)
        : TResponseTableBase(next, std::vector<TResponseEntry>(entries)) {}
};

// Entry makers. The class is deduced from the member pointer, so a handler inherited from a base
// class is called on that base.
namespace owl {

template <typename T>
T& As(TEventHandler& object)
{
    return static_cast<T&>(object);
}

// A handler that takes no arguments and answers 0.
template <typename T>
TResponseEntry::Handler Call(void (T::*handler)())
{
    return [handler](TEventHandler& object, WPARAM, LPARAM) -> LRESULT {
        (As<T>(object).*handler)();
        return 0;
    };
}

// A command (menu item, tool-bar button, or a control without a notification entry).
template <typename T>
TResponseEntry OnCommand(UINT id, void (T::*handler)())
{
    return {.kind = TResponseEntry::Kind::Command, .first_id = id, .last_id = id, .handler = Call(handler)};
}

// A range of commands to one handler that is given the id.
template <typename T>
TResponseEntry OnCommandRange(UINT first, UINT last, void (T::*handler)(WPARAM id))
{
    return {.kind = TResponseEntry::Kind::Command, .first_id = first, .last_id = last,
            .handler = [handler](TEventHandler& object, WPARAM id, LPARAM) -> LRESULT {
                (As<T>(object).*handler)(id);
                return 0;
            }};
}

// One notification code of a child control.
template <typename T>
TResponseEntry OnChildNotify(UINT id, UINT code, void (T::*handler)())
{
    return {.kind = TResponseEntry::Kind::Notification, .first_id = id, .last_id = id, .code = code,
            .handler = Call(handler)};
}

// Every notification of a child control.
template <typename T>
TResponseEntry OnChildNotifyAny(UINT id, void (T::*handler)())
{
    return {.kind = TResponseEntry::Kind::AnyNotification, .first_id = id, .last_id = id, .handler = Call(handler)};
}

// A message with its raw parameters and result (the system's private messages).
template <typename T>
TResponseEntry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return {.kind = TResponseEntry::Kind::Message, .message = message,
            .handler = [handler](TEventHandler& object, WPARAM wParam, LPARAM lParam) {
                return (As<T>(object).*handler)(wParam, lParam);
            }};
}

// A message with a handler that cracks the parameters itself.
inline TResponseEntry OnMessageCracked(UINT message, TResponseEntry::Handler handler)
{
    return {.kind = TResponseEntry::Kind::Message, .message = message, .handler = std::move(handler)};
}

// Decides whether a command is available.
template <typename T>
TResponseEntry OnCommandEnable(UINT id, void (T::*handler)(TCommandEnabler&))
{
    return {.kind = TResponseEntry::Kind::CommandEnable, .first_id = id, .last_id = id,
            .enabler = [handler](TEventHandler& object, TCommandEnabler& enabler) {
                (As<T>(object).*handler)(enabler);
            }};
}

}  // namespace owl
