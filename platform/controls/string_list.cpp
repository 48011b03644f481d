/*
 * Implements the list rules once, on top of the virtual functions that a widget adapter supplies.
 * Answer turns a message into one of the public operations; these check the index and then call
 * the adapter, which need not check it again. ListBoxMessage runs Answer first and handles a
 * message itself only when no value comes back.
 */
#include "platform/controls/string_list.h"

#include <cstring>

#include "platform/controls/control_widget.h"

namespace platform::controls {

template <typename Matches>
int StringList::Find(int start, Matches matches) const
{
    const int count = Count();
    if (count == 0)
        return -1;
    // With a valid start the search visits every entry once, start itself last: with 4 entries and
    // start 2 the order is 3, 0, 1, 2. For start 3, first is 4 and the remainder brings it back to
    // 0.
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(Text(index)))
            return index;
    }
    return -1;
}

int StringList::Add(const QString& text, bool sorted)
{
    int index = Count();
    if (sorted) {
        index = 0;
        // Passing equal entries too puts a new one after its equals: "b" goes to index 2 of "a",
        // "B", "c".
        while (index < Count() && QString::compare(Text(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    Insert(index, text);
    return index;
}

int StringList::InsertAt(int index, const QString& text)
{
    if (index < -1 || index > Count())
        return -1;
    if (index == -1)
        index = Count();
    Insert(index, text);
    return index;
}

int StringList::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return -1;
    Remove(index);
    return Count();
}

int StringList::SelectAt(int index)
{
    if (index < 0 || index >= Count()) {
        Select(-1);
        return -1;
    }
    Select(index);
    return index;
}

int StringList::CopyEntry(int index, char* buffer) const
{
    if (index < 0 || index >= Count() || buffer == nullptr)
        return -1;
    const std::string bytes = host::CodePageText(Text(index));
    // No size comes with the message, so the buffer must hold EntryLength(index) + 1 bytes.
    std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    return static_cast<int>(bytes.size());
}

int StringList::EntryLength(int index) const
{
    return index >= 0 && index < Count() ? static_cast<int>(host::CodePageText(Text(index)).size()) : -1;
}

int StringList::FindPrefix(int start, const QString& text) const
{
    return Find(start, [&text](const QString& entry) { return entry.startsWith(text, Qt::CaseInsensitive); });
}

int StringList::FindExact(int start, const QString& text) const
{
    return Find(start, [&text](const QString& entry) { return entry.compare(text, Qt::CaseInsensitive) == 0; });
}

int StringList::SelectPrefix(int start, const QString& text)
{
    const int found = FindPrefix(start, text);
    if (found >= 0)
        Select(found);
    return found;
}

}  // namespace platform::controls

namespace platform::controls {

std::optional<LRESULT> StringList::Answer(const StringListMessages& numbers, DWORD style, UINT message,
                                          WPARAM wParam, LPARAM lParam)
{
    // Converted only on demand, because lParam is a text pointer for some of the messages only;
    // for get_text it is the output buffer.
    const auto text = [lParam] { return QtText(reinterpret_cast<const char*>(lParam)); };
    const int index = static_cast<std::int16_t>(wParam);
    // Comparisons instead of a switch, as the numbers are run-time values: 0x0403 removes an entry
    // in a list box but adds one in a combo box.
    if (message == numbers.add)
        return Add(text(), style & numbers.sort_style);
    if (message == numbers.insert)
        return InsertAt(index, text());
    if (message == numbers.remove)
        return RemoveAt(index);
    if (message == numbers.reset) {
        Clear();
        return 0;
    }
    if (message == numbers.count)
        return Count();
    if (message == numbers.set_selection)
        return SelectAt(index);
    if (message == numbers.get_selection)
        return Selection();
    if (message == numbers.get_text)
        return CopyEntry(index, reinterpret_cast<char*>(lParam));
    if (message == numbers.get_text_length)
        return EntryLength(index);
    if (message == numbers.find_prefix)
        return FindPrefix(index, text());
    if (message == numbers.select_prefix)
        return SelectPrefix(index, text());
    return std::nullopt;
}

}  // namespace platform::controls
