/*
 * Exercises the tables that map command ids, child notifications and messages to member functions.
 * A table names its base class's table, so a search runs from the derived class to the base, and a
 * route is a row of objects tried in order. The tests call the routing and dispatch functions
 * directly, without windows, and compare the shared list of recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/command_enabler.h"
#include "platform/owl/event_handler.h"

namespace {

// A small class family shaped like a program's: a framework base window with an exit command,
// a frame derived from it, a picture window, and an application. Each handler records its call.
std::vector<std::string> calls;

// Supplies one command that the derived frame leaves alone, 24310, and one that it also handles,
// 500, so the tests can tell an inherited entry from a replaced one.
class BaseFrame : public TEventHandler {
public:
    void CmExit() { calls.push_back("base:exit"); }
    void CmShared() { calls.push_back("base:shared"); }
    static const TResponseTable<BaseFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<BaseFrame> BaseFrame::Responses{&TEventHandler::Responses, {
    owl::OnCommand(24310, &BaseFrame::CmExit),
    owl::OnCommand(500, &BaseFrame::CmShared),
}};

class Frame : public BaseFrame {
public:
    void CmSave() { calls.push_back("frame:save"); }
    void CmZoom() { calls.push_back("frame:zoom"); }
    // This hides the base's function and does not override it, since neither is virtual. The entry
    // for 500 in this class's own table is what makes this version run.
    void CmShared() { calls.push_back("frame:shared"); }
    // One function serves the whole range, so it needs the id to know which command was chosen.
    void CmFigure(WPARAM id) { calls.push_back("frame:figure " + std::to_string(id)); }
    void EvButton() { calls.push_back("frame:any notification"); }
    void EvButtonClicked() { calls.push_back("frame:clicked"); }
    // Both parameters show in the result, so a mix-up would be noticed: 2 and 7 give 2 * 1000 + 7
    // = 2007, but swapped they would give 7002.
    LRESULT EvStatus(WPARAM code, LPARAM value) { return code * 1000 + value; }
    static const TResponseTable<Frame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
// Control 251 has an entry for code 0 and another for any code. The command range includes both
// its ends: 301 and 330 are handled, 331 is not.
const TResponseTable<Frame> Frame::Responses{&BaseFrame::Responses, {
    owl::OnCommand(201, &Frame::CmSave),
    owl::OnCommand(101, &Frame::CmZoom),
    owl::OnCommand(500, &Frame::CmShared),
    owl::OnCommandRange(301, 330, &Frame::CmFigure),
    owl::OnChildNotify(251, 0, &Frame::EvButtonClicked),
    owl::OnChildNotifyAny(251, &Frame::EvButton),
    owl::OnMessage(0x227, &Frame::EvStatus),
}};

class Picture : public TEventHandler {
public:
    void CmZoom() { calls.push_back("picture:zoom"); }
    void CeGray(TCommandEnabler& enabler) { enabler.Enable(false); }
    // Takes the request but leaves the state as it is. Command 201 must still come out enabled,
    // because the frame further along the route handles it.
    void CeUndecided(TCommandEnabler&) {}
    static const TResponseTable<Picture> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Picture> Picture::Responses{&TEventHandler::Responses, {
    owl::OnCommand(101, &Picture::CmZoom),
    owl::OnCommandEnable(104, &Picture::CeGray),
    owl::OnCommandEnable(201, &Picture::CeUndecided),
}};

class Application : public TEventHandler {
public:
    void CmPlay() { calls.push_back("app:play"); }
    static const TResponseTable<Application> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<Application> Application::Responses{&TEventHandler::Responses, {
    owl::OnCommand(1256, &Application::CmPlay),
}};

// The objects are built anew for each test, but calls is a global and would carry entries over
// from one test to the next if SetUp did not clear it.
class ResponseTables : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Picture picture;
    Frame frame;
    Application application;
};

TEST_F(ResponseTables, ACommandGoesToTheFirstObjectOnTheRouteThatHandlesIt)
{
    TEventHandler* const with_child[] = {&picture, &frame, &application};
    // A null entry stands for a missing child window and is passed over.
    TEventHandler* const without_child[] = {nullptr, &frame, &application};
    const struct {
        std::span<TEventHandler* const> route;
        UINT id;
        const char* call;
    } cases[] = {
        {with_child, 101, "picture:zoom"},     // the active child comes first
        {without_child, 101, "frame:zoom"},    // no child: the frame
        {with_child, 201, "frame:save"},
        {with_child, 317, "frame:figure 317"}, // a range gives the id
        {with_child, 500, "frame:shared"},     // the derived table is searched before the base's
        {with_child, 24310, "base:exit"},      // then the table it names
        {with_child, 1256, "app:play"},        // the application last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        EXPECT_TRUE(owl::RouteCommand(c.route, c.id));
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
    }
    calls.clear();
    // 202 lies just after a handled id and 331 just past the end of the range, so neither may
    // reach a neighbour's handler.
    EXPECT_FALSE(owl::RouteCommand(with_child, 202));
    EXPECT_FALSE(owl::RouteCommand(with_child, 331));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResponseTables, EnablingGraysWhatNothingOnTheRouteHandles)
{
    TEventHandler* const route[] = {&picture, &frame, &application};
    const struct {
        UINT id;
        bool enabled;
    } cases[] = {
        {101, true}, {201, true}, {301, true}, {330, true}, {24310, true}, {1256, true},
        {202, false},  // "&Load Movie": no handler anywhere
        {399, false},
        {104, false},  // an enabler entry that grays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // An enabler carries the outcome for one id, so each case needs a fresh one.
        TCommandEnabler enabler(c.id);
        owl::RouteEnabler(route, enabler);
        // The request counts as handled even for an id that no object knows: 202 ends up handled
        // and disabled, not undecided.
        EXPECT_TRUE(enabler.WasHandled());
        EXPECT_EQ(enabler.IsEnabled(), c.enabled);
    }
    // Asking never runs a command.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResponseTables, NotificationsPreferTheirCodeThenAnyCode)
{
    // Code 0 fits both entries for control 251, but only the exact one runs; code 5 fits only the
    // entry for any code.
    EXPECT_TRUE(frame.DispatchNotification(251, 0));
    EXPECT_TRUE(frame.DispatchNotification(251, 5));
    EXPECT_FALSE(frame.DispatchNotification(252, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"frame:clicked", "frame:any notification"}));
}

TEST_F(ResponseTables, MessagesGiveTheirHandlersResult)
{
    LRESULT result = 0;
    EXPECT_TRUE(frame.HandleMessage(0x227, 2, 7, result));
    EXPECT_EQ(result, 2007);
    EXPECT_FALSE(frame.HandleMessage(0x228, 0, 0, result));
    EXPECT_FALSE(picture.HandleMessage(0x227, 0, 0, result));
}

}  // namespace
