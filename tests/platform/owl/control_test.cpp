/*
 * Drives a list box and a combo box through the same TListBox calls, from adding entries to
 * clearing them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/controls.h"
#include "platform/owl/application.h"
#include "platform/owl/control.h"

namespace {

// A list box and a drop-down list answer the same calls, each through its own messages.
TEST(TListBox, ListAndComboBoxesAddSelectAndReadTheirEntries)
{
    TApplication application("Control Test");
    // The control classes must be registered before parent.Create makes the child controls.
    platform::controls::RegisterControlClasses();
    TWindow parent(nullptr, "Parent");
    parent.Attr.Style = WS_OVERLAPPEDWINDOW;
    auto* list = new TListBox(&parent, 201, 0, 0, 100, 80);
    auto* combo = new TComboBox(&parent, 202, 0, 90, 100, 80);
    ASSERT_TRUE(parent.Create());
    // The cast gives both elements one type; a braced list of two different pointer types would
    // not compile here.
    for (TListBox* control : {list, static_cast<TListBox*>(combo)}) {
        SCOPED_TRACE(control == list ? "list" : "combo");
        EXPECT_EQ(control->AddString("ocean.vmv"), 0);
        EXPECT_EQ(control->AddString("desert.vmv"), 1);
        EXPECT_EQ(control->GetCount(), 2);
        EXPECT_EQ(control->SetSelIndex(1), 1);
        EXPECT_EQ(control->GetSelIndex(), 1);
        char text[20] = "";
        // The result is the length without the terminating null: "desert.vmv" has 10 characters.
        EXPECT_EQ(control->GetString(text, 1), 10);
        EXPECT_STREQ(text, "desert.vmv");
        // Only indexes 0 and 1 exist, so selecting 5 fails with -1.
        EXPECT_EQ(control->SetSelIndex(5), -1);
        control->ClearList();
        EXPECT_EQ(control->GetCount(), 0);
    }
}

}  // namespace
