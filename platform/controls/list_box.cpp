// The "LISTBOX" class: a list of strings (QListWidget), sorted with LBS_SORT, with one
// selection. Owner-drawn lists with strings show their strings as plain text. Prefix searches
// (LB_FINDSTRING, LB_SELECTSTRING) ignore case. With LBS_NOTIFY a user's selection posts
// LBN_SELCHANGE and a double click LBN_DBLCLK; a WM_LBUTTONDBLCLK sent by the program selects
// the entry under its point and sends LBN_DBLCLK.
#include <QListWidget>

#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"
#include "platform/controls/string_list.h"

namespace platform::controls {

namespace {

// Keeps the program's item values beside the Qt items. ListEntries changes both together, so
// item_data has one element for each row and a checked row index is valid in both.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::vector<LPARAM> item_data;  // LB_SETITEMDATA values, by row
};

QWidget* MakeListBox(HWND control, QWidget* parent)
{
    auto* list = new ListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    if (StyleOf(control) & LBS_DISABLENOSCROLL)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The style is read again at each signal, so a later change of LBS_NOTIFY takes effect.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [control] {
        if (StyleOf(control) & LBS_NOTIFY)
            PostNotification(control, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [control] {
        if (StyleOf(control) & LBS_NOTIFY)
            PostNotification(control, LBN_DBLCLK);
    });
    return list;
}

// The result is at least 1 because WM_LBUTTONDBLCLK divides by it. Row 0 stands for every row, as
// MakeListBox sets uniform item sizes; an empty list has no row to measure, so the font's height
// is used.
int ItemHeight(const QListWidget* list)
{
    if (list->count() > 0)
        return std::max(1, list->sizeHintForRow(0));
    return std::max(1, list->fontMetrics().height());
}

// StringList checks an index before it calls these overrides, so they use it unchecked.
class ListEntries : public StringList {
public:
    explicit ListEntries(ListWidget* list) : list_(list) {}
    int Count() const override { return list_->count(); }
    QString Text(int index) const override { return list_->item(index)->text(); }
    void Insert(int index, const QString& text) override
    {
        list_->insertItem(index, text);
        list_->item_data.insert(list_->item_data.begin() + index, 0);
    }
    void Remove(int index) override
    {
        // takeItem hands the item's ownership to the caller, so it must be deleted here.
        delete list_->takeItem(index);
        list_->item_data.erase(list_->item_data.begin() + index);
    }
    void Clear() override
    {
        list_->clear();
        list_->item_data.clear();
    }
    int Selection() const override { return list_->currentRow(); }
    void Select(int index) override
    {
        // Blocks the widget's signals so that a selection made by the program does not reach the
        // itemSelectionChanged handler and post LBN_SELCHANGE.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(index);
        if (index < 0)
            list_->clearSelection();
    }

private:
    ListWidget* list_;
};

LRESULT ListBoxMessage(HWND control, ListWidget* list, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListEntries entries(list);
    if (const std::optional<LRESULT> answer = entries.Answer(kListBoxMessages, StyleOf(control), message, wParam, lParam))
        return *answer;
    // The low word is read as signed, so 0xFFFF becomes -1, which makes FindExact start at the top
    // and fails the range checks below.
    const int index = static_cast<std::int16_t>(wParam);
    switch (message) {
    case LB_FINDSTRINGEXACT: return entries.FindExact(index, QtText(reinterpret_cast<const char*>(lParam)));
    case LB_GETITEMHEIGHT: return ItemHeight(list);
    // indexAt gives row -1 where no item lies, as in an empty list; max turns that into 0.
    case LB_GETTOPINDEX: return std::max(0, list->indexAt(QPoint(1, 1)).row());
    case LB_SETTOPINDEX:
        if (index >= 0 && index < list->count())
            list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        return index >= 0 && index < list->count() ? 0 : LB_ERR;
    case LB_SETITEMDATA:
        if (index < 0 || index >= list->count())
            return LB_ERR;
        list->item_data[static_cast<std::size_t>(index)] = lParam;
        return 0;
    case LB_GETITEMDATA:
        return index >= 0 && index < list->count() ? list->item_data[static_cast<std::size_t>(index)] : LB_ERR;
    case WM_LBUTTONDBLCLK: {
        const int y = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)));
        // The point is relative to the visible area, so the top row is added: with row 3 on top,
        // rows 16 high and y = 40, the row is 3 + 40 / 16 = 5. A row past the end changes nothing
        // and notifies nobody.
        const int row = std::max(0, list->indexAt(QPoint(1, 1)).row()) + y / ItemHeight(list);
        if (row >= 0 && row < list->count()) {
            entries.Select(row);
            if (StyleOf(control) & LBS_NOTIFY)
                SendNotification(control, LBN_DBLCLK);
        }
        return 0;
    }
    default:
        return DefWindowProc(control, message, wParam, lParam);
    }
}

}  // namespace

void RegisterListBoxClass()
{
    RegisterControlClass("LISTBOX", ControlProc<ListWidget, ListBoxMessage>, MakeListBox);
}

}  // namespace platform::controls
