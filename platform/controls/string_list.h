// Private: the string-list rules that list boxes and combo boxes share: sorted insertion,
// case-insensitive prefix and exact searches that start after an index and wrap, selection by
// index (out of range: no selection), and error answers (-1) for indices that do not exist.
#pragma once

#include <QString>

#include <optional>

#include "platform/base/wintypes.h"
#include "platform/controls/controls.h"

namespace platform::controls {

class StringList {
public:
    virtual ~StringList() = default;

    virtual int Count() const = 0;
    virtual QString Text(int index) const = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Remove(int index) = 0;
    virtual void Clear() = 0;
    virtual int Selection() const = 0;  // -1 for none
    virtual void Select(int index) = 0; // -1 clears

    // Answers the new entry's index.
    int Add(const QString& text, bool sorted);
    // At index, or at the end for -1; -1 when index is past the end.
    int InsertAt(int index, const QString& text);
    // Answers the entries left, or -1.
    int RemoveAt(int index);
    // Answers the index, or -1 (and no selection) when it does not exist.
    int SelectAt(int index);
    // Copies the entry with its NUL; answers its length, or -1.
    int CopyEntry(int index, char* buffer) const;
    int EntryLength(int index) const;
    // The first entry after `start` (from the top for -1), wrapping, that begins with / equals
    // the text regardless of case; -1 when none does.
    int FindPrefix(int start, const QString& text) const;
    int FindExact(int start, const QString& text) const;
    // Selects what FindPrefix finds; no change when nothing matches.
    int SelectPrefix(int start, const QString& text);

    // Answers one of the shared messages in the control's numbering; none for any other message.
    std::optional<LRESULT> Answer(const StringListMessages& numbers, DWORD style, UINT message, WPARAM wParam,
                                  LPARAM lParam);

private:
    template <typename Matches>
    int Find(int start, Matches matches) const;
};

}  // namespace platform::controls
