/*
 * Checks how a frame window routes command IDs to handlers and keeps its QActions in step with
 * update handlers. The fixture loads a test frame whose create context builds a test view, and
 * both map handlers that leave a trace in public fields. A test sends an ID through OnCommand or
 * triggers that ID's action, then reads the fields to see who acted. The enabled and checked
 * states are read from the action itself.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/Resources.h"
#include "framework/qt/View.h"
#include "tests/support/IdleEventLoop.h"
#include "tests/support/QStringPrinting.h"

namespace {

constexpr unsigned int ID_BOTH = 40001;
constexpr unsigned int ID_FRAME_ONLY = 40002;
constexpr unsigned int ID_DISABLED = 40003;
constexpr unsigned int ID_CHECKED = 40004;
// Mapped by neither the view nor the frame.
constexpr unsigned int ID_NOBODY = 40005;
constexpr unsigned int ID_SWITCHED = 40006;

class TestView : public CView {
public:
    TestView()
    {
        MapCommand(ID_BOTH, [this] { carriedOut.append(QStringLiteral("view")); });
        MapCommand(ID_CHECKED, [this] { checked = !checked; });
        MapUpdate(ID_CHECKED, [this](CCmdUI* cmdUI) { cmdUI->SetCheck(checked ? 1 : 0); });
    }
    void OnDraw(CDC*) override {}

    QStringList carriedOut;
    bool checked = true;
};

class TestFrame : public CFrameWnd {
public:
    TestFrame()
    {
        MapCommand(ID_BOTH, [this] { carriedOut.append(QStringLiteral("frame")); });
        MapCommand(ID_FRAME_ONLY, [this] { carriedOut.append(QStringLiteral("frame")); });
        MapCommand(ID_DISABLED, [this] { carriedOut.append(QStringLiteral("disabled")); });
        MapUpdate(ID_DISABLED, [](CCmdUI* cmdUI) { cmdUI->Enable(false); });
        MapCommand(ID_SWITCHED, [this] { carriedOut.append(QStringLiteral("switched")); });
        // Reads the field at each update, so a test can switch the command without sending one.
        MapUpdate(ID_SWITCHED, [this](CCmdUI* cmdUI) { cmdUI->Enable(switchedOn); });
    }

    QStringList carriedOut;
    bool switchedOn = false;
};

class FrameWndTest : public testing::Test {
protected:
    FrameWndTest()
    {
        // The factory keeps the pointer for the tests as it hands the view over, so view is null
        // until LoadFrame has run it.
        CCreateContext context{nullptr, [this](CDocument*) { return view = new TestView; }};
        frame.LoadFrame(resources, &context);
    }

    CResources resources;
    TestFrame frame;
    TestView* view = nullptr;
};

TEST_F(FrameWndTest, TheViewComesFirstThenTheFrame)
{
    frame.OnCommand(ID_BOTH);
    frame.OnCommand(ID_FRAME_ONLY);
    // One entry in each list: the view's handler for ID_BOTH kept the frame's from running too.
    EXPECT_EQ(view->carriedOut, QStringList{QStringLiteral("view")});
    EXPECT_EQ(frame.carriedOut, QStringList{QStringLiteral("frame")});
}

// A command that its update handler disables is never carried out, whether it
// comes from a menu, a button or a key.
TEST_F(FrameWndTest, ADisabledCommandIsNotCarriedOut)
{
    // Goes past the action, so the update handler's verdict must hold in OnCommand too, not just
    // in trigger().
    frame.OnCommand(ID_DISABLED);
    frame.GetCommandAction(ID_DISABLED)->trigger();
    EXPECT_TRUE(frame.carriedOut.isEmpty());
    EXPECT_FALSE(frame.GetCommandAction(ID_DISABLED)->isEnabled());
}

// A state that changes without a command, as a click or the pointer changes it,
// reaches the action, and so its shortcut, as soon as the event loop has handled
// what came.
TEST_F(FrameWndTest, TheStatesFollowTheirUpdateHandlersOnceTheEventLoopIsIdle)
{
    QAction* action = frame.GetCommandAction(ID_SWITCHED);
    frame.UpdateCommandUI();
    ASSERT_FALSE(action->isEnabled());
    // The action starts disabled, so each value differs from the one before and a stale state
    // would fail.
    for (const bool on : {true, false, true}) {
        frame.switchedOn = on;
        LetEventLoopIdle();
        EXPECT_EQ(action->isEnabled(), on);
    }
    action->trigger();
    EXPECT_EQ(frame.carriedOut, QStringList{QStringLiteral("switched")});
}

TEST_F(FrameWndTest, ACommandNobodyHandlesIsDisabledAndDoesNothing)
{
    QAction* action = frame.GetCommandAction(ID_NOBODY);
    frame.UpdateCommandUI();
    EXPECT_FALSE(action->isEnabled());
    frame.OnCommand(ID_NOBODY);
    EXPECT_TRUE(frame.carriedOut.isEmpty());
    EXPECT_TRUE(view->carriedOut.isEmpty());
}

TEST_F(FrameWndTest, TheCheckOfAnUpdateHandlerMakesTheActionCheckableAndFollowsIt)
{
    QAction* action = frame.GetCommandAction(ID_CHECKED);
    frame.UpdateCommandUI();
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked());
    // The field starts true, so one trigger must leave both field and action at false.
    action->trigger();
    EXPECT_FALSE(view->checked);
    EXPECT_FALSE(action->isChecked());
    // ID_BOTH has no update handler that sets a check.
    EXPECT_FALSE(frame.GetCommandAction(ID_BOTH)->isCheckable());
}

} // namespace
