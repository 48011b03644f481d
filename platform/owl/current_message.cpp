/*
 * Keeps a stack of the messages being handled: each scope pushes one entry and pops the top at its
 * end, so scopes must nest strictly.
 */
#include "platform/owl/current_message.h"

#include <vector>

namespace owl {

namespace {

std::vector<CurrentMessage>& Stack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}

}  // namespace

// Searches from the newest entry back. The reference holds only until the next push or pop.
CurrentMessage& CurrentMessageOf(HWND window)
{
    static CurrentMessage none;
    none = CurrentMessage();
    std::vector<CurrentMessage>& stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->window == window)
            return *it;
    }
    return none;
}

CurrentMessageScope::CurrentMessageScope(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Stack().push_back({window, message, wParam, lParam});
}

CurrentMessageScope::~CurrentMessageScope()
{
    Stack().pop_back();
}

}  // namespace owl
