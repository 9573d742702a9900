// Keyboard and mouse: the key table with its modifier rule, the mouse column, and one
// command per click.
#include <gtest/gtest.h>

#include "loop/general_loop.h"
#include "loop/key_commands.h"
#include "loop/mouse_commands.h"
#include "session_fixture.h"

using namespace zembrol;
using namespace zembrol::test;

namespace {

// Records the name of each window command in the order it arrives and reports each one as handled,
// so a test can compare the exact sequence that reached the window.
class RecordingWindow : public WindowCommands {
public:
    std::vector<std::string> calls;
    bool EscPause() override { return Add("EscPause"); }
    bool OpenMaterialEditor() override { return Add("OpenMaterialEditor"); }
    bool ReloadConfiguration() override { return Add("ReloadConfiguration"); }
    bool SaveConfiguration() override { return Add("SaveConfiguration"); }
    bool CloseMainWindow() override { return Add("CloseMainWindow"); }

private:
    bool Add(std::string c) {
        calls.push_back(std::move(c));
        return true;
    }
};

}  // namespace

// The camera keys are game input: they reach the program as Camera commands.
class CameraTarget : public CommandTarget {
public:
    // Keeps the camera preset numbers in the order they arrive; starting a new game is accepted
    // and not recorded.
    std::vector<int> presets;
    void StartNewGame() override {}
    void MoveCamera(int preset) override { presets.push_back(preset); }
};

class KeyTest : public SessionFixture {
protected:
    RecordingWindow window;
    CameraTarget target;
    void SetUp() override {
        SessionFixture::SetUp();
        // Points the session's command target at the recorder after the base setup; the window-key
        // test later clears it to nullptr to check the missing-target case.
        session.target = &target;
    }
    // Turns a key name into a KeyPress with the given modifiers and sends it through OnKeyDown to
    // the recording window. KeyCodeFromName gives 0 for an unknown name, so the EXPECT_NE flags a
    // typo in a test.
    KeyOutcome Press(const char* name, bool shift = false, bool ctrl = false, bool alt = false) {
        KeyPress k{KeyCodeFromName(name), shift, ctrl, alt};
        EXPECT_NE(k.code, 0) << name;
        return OnKeyDown(session, k, window);
    }
};

TEST_F(KeyTest, GameKeysRunTheirCommands) {
    Figure(kBar, 9, 5);
    EXPECT_EQ(Press("Left"), KeyOutcome::Done);
    EXPECT_EQ(s.g_FigX, 8);
    Press("Right");
    Press("Right");
    EXPECT_EQ(s.g_FigX, 10);
    Press("Up");
    EXPECT_EQ(Mask(), "0100010001000100");
    Press("Down");
    EXPECT_TRUE(s.g_Dropping);
    Press("Down");
    EXPECT_FALSE(s.g_Dropping);
    EXPECT_EQ(s.g_MovesFig, 5);  // three moves, a rotation, a drop; the cancel is not counted
    EXPECT_TRUE(window.calls.empty());
}

// Starting at column 9, the first six presses reach column 3. The last six are blocked by the wall
// and leave g_MovesFig at 6, so a blocked move is not counted.
TEST_F(KeyTest, HoldingLeftMovesOncePerRepeatUntilTheWall) {
    Figure(kBar, 9, 5);
    for (int k = 0; k < 12; ++k) Press("Left");
    EXPECT_EQ(s.g_FigX, 3);  // the bar's cells stand in column 4
    EXPECT_EQ(s.g_MovesFig, 6);
}

// Each case sets at least one modifier, and every one returns Ignored without moving the figure or
// calling the window. This includes F4 with Shift and Alt, because only Alt alone passes with F4.
TEST_F(KeyTest, AnyModifierIgnoresTheKeyExceptAltF4) {
    Figure(kBar, 9, 5);
    struct Case { const char* key; bool shift, ctrl, alt; };
    for (const Case& c : {Case{"Left", true, false, false}, Case{"Right", false, true, false},
                          Case{"Down", false, false, true}, Case{"F1", true, false, false},
                          Case{"F4", true, false, true}, Case{"Esc", false, true, false}})
        EXPECT_EQ(Press(c.key, c.shift, c.ctrl, c.alt), KeyOutcome::Ignored) << c.key;
    EXPECT_EQ(s.g_FigX, 9);
    EXPECT_FALSE(s.g_Dropping);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(Press("F4", false, false, true), KeyOutcome::Done);
    EXPECT_EQ(window.calls, std::vector<std::string>{"CloseMainWindow"});
}

TEST_F(KeyTest, WindowKeysGoToTheWindowAndCameraKeysToTheCamera) {
    // The twelve keys give exactly four window calls, in this order, and three camera presets. The
    // other keys add nothing to either record.
    for (const char* k : {"Esc", "F1", "F4", "F7", "F8", "F9", "F10", "F11", "F12", "1", "2", "3"}) Press(k);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"EscPause", "OpenMaterialEditor", "ReloadConfiguration",
                                                      "SaveConfiguration"}));
    EXPECT_EQ(target.presets, (std::vector<int>{1, 4, 7}));
    // A second F8 after the run is Ignored, not Done.
    EXPECT_EQ(Press("F8"), KeyOutcome::Ignored);
    WindowCommands none;
    // With the base WindowCommands instead of the recorder, Esc reports NotSupported rather than
    // Ignored.
    EXPECT_EQ(OnKeyDown(session, KeyPress{vk::Esc}, none), KeyOutcome::NotSupported);
    session.target = nullptr;
    // With no command target, a game key reports NotSupported.
    EXPECT_EQ(Press("F2"), KeyOutcome::NotSupported);
}

// A held window key acts once: the system's repeats of Esc, F9, F11 and F12 do nothing
// (a held Esc would otherwise pause and go on by turns).
TEST_F(KeyTest, AHeldWindowKeyActsOnce) {
    for (const char* k : {"Esc", "F9", "F11", "F12"}) {
        KeyPress held{KeyCodeFromName(k)};
        // The repeat flag marks a key the system resends while it is held. For each of these keys,
        // the repeat returns Ignored and the window records no call.
        held.repeat = true;
        EXPECT_EQ(OnKeyDown(session, held, window), KeyOutcome::Ignored) << k;
    }
    EXPECT_TRUE(window.calls.empty());
}

// Lookup ignores case ("right", "UP"). F-keys are taken only as F1 to F12 without a leading zero.
// An empty or unknown name gives 0.
TEST(KeyNames, NamesToCodes) {
    struct Case { const char* name; int code; };
    for (const Case& c : {Case{"Left", 37}, Case{"right", 39}, Case{"UP", 38}, Case{"Down", 40}, Case{"Space", 32},
                          Case{"Enter", 13}, Case{"Esc", 27}, Case{"F1", 112}, Case{"F12", 123}, Case{"1", 49},
                          Case{"3", 51}, Case{"F13", 0}, Case{"F0", 0}, Case{"F01", 0}, Case{"", 0},
                          // Every key a player can bind has a name a script can press.
                          Case{"4", 52}, Case{"Tab", 9}, Case{"w", 87}, Case{"Num4", 100}, Case{"PrintScreen", 0}})
        EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
}

// Columns count from 1, so x = 0 is column 1. At 16.67 base pixels per column, x = 100 falls in
// column 7. The scale divides the pixel: at scale 2, 33.4 becomes 16.7 and gives column 2, while
// 33.2 becomes 16.6 and gives column 1.
TEST(MouseColumnRule, PixelsToColumns) {
    struct Case { double x, scale; int col; };
    // 15 twips per pixel, 250 twips per column: a column is 16.67 base pixels wide.
    for (const Case& c : {Case{0, 1, 1}, Case{16.6, 1, 1}, Case{16.7, 1, 2}, Case{100, 1, 7}, Case{300, 1, 19},
                          Case{33.4, 2, 2}, Case{33.2, 2, 1}, Case{200, 2, 7}})
        EXPECT_EQ(MouseColumn(c.x, c.scale), c.col) << c.x << " at scale " << c.scale;
}

class MouseTest : public SessionFixture {};

TEST_F(MouseTest, MovingThePointerMovesTheFigureToAnAllowedColumn) {
    Figure(kBar, 9, 5);
    // The recorded column starts where the figure stands, so only a real change of column moves
    // it.
    s.m_MouseCol = 9;
    OnMouseMove(session, 100, 40);  // column 7
    EXPECT_EQ(s.g_FigX, 7);
    EXPECT_EQ(s.m_MouseCol, 7);
    EXPECT_EQ(s.g_MovesFig, 1);
    OnMouseMove(session, 105, 40);  // still column 7
    // A pointer move inside the same column adds no move.
    EXPECT_EQ(s.g_MovesFig, 1);
    for (int r = 0; r <= 30; ++r) s.g_Pole[12][r] = true;
    OnMouseMove(session, 250, 40);  // column 16: the path crosses column 12
    // Blocked by column 12, neither the figure nor the recorded column changes. The column is
    // recorded only once the figure gets there.
    EXPECT_EQ(s.g_FigX, 7);
    EXPECT_EQ(s.m_MouseCol, 7);
}

// During a drop, m_MouseCol follows the pointer while the figure stays put and no move is counted.
TEST_F(MouseTest, DuringADropThePointerOnlyRecordsTheColumn) {
    Figure(kBar, 9, 5);
    s.g_Dropping = true;
    OnMouseMove(session, 200, 40);  // column 13
    EXPECT_EQ(s.m_MouseCol, 13);
    EXPECT_EQ(s.g_FigX, 9);
    EXPECT_EQ(s.g_MovesFig, 0);
}

// While paused, neither the figure nor the recorded column changes.
TEST_F(MouseTest, WhilePausedThePointerDoesNothing) {
    Figure(kBar, 9, 5);
    s.g_Running = false;
    OnMouseMove(session, 100, 40);
    EXPECT_EQ(s.g_FigX, 9);
    EXPECT_EQ(s.m_MouseCol, 9);
}

TEST_F(MouseTest, OneClickGivesOneCommand) {
    // bRightButton picks the dropping button. When it is true, right drops and left rotates; when
    // it is false, the roles swap.
    struct Case { bool rightButtonSetting; bool right; bool wantDrop; };
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true},
                          Case{false, true, false}}) {
        Figure(kBar, 9, 5);
        s.g_MovesFig = 0;
        s.g_Dropping = false;
        // The loop reuses one fixture, so each case resets the figure, the move count, the drop
        // flag and the drop latch before its click.
        s.g_DropArmed = true;
        cfg.bRightButton = c.rightButtonSetting;
        OnMouseButton(session, c.right, true);
        for (int k = 0; k < 3; ++k) LoopPass(session);  // held down: still one command
        EXPECT_EQ(s.g_Dropping, c.wantDrop);
        // The mask differs from kBar only when the click rotated the figure.
        EXPECT_EQ(Mask() != kBar, !c.wantDrop);
        EXPECT_EQ(s.g_MovesFig, 1);
        // Releasing and pressing again makes a new click. A second rotate click counts a second
        // move.
        OnMouseButton(session, c.right, false);
        OnMouseButton(session, c.right, true);
        LoopPass(session);
        EXPECT_EQ(s.g_MovesFig, c.wantDrop ? 1 : 2);  // a second drop click cancels (not counted)
        if (c.wantDrop) {
            EXPECT_FALSE(s.g_Dropping);
        }
        OnMouseButton(session, c.right, false);
    }
}

// Both buttons held before one pass give only the right-button command once: a drop, no rotation,
// one move over two passes.
TEST_F(MouseTest, BothButtonsGiveTheRightButtonCommandOnce) {
    Figure(kBar, 9, 5);
    cfg.bRightButton = true;
    OnMouseButton(session, false, true);
    OnMouseButton(session, true, true);
    LoopPass(session);
    LoopPass(session);
    EXPECT_TRUE(s.g_Dropping);
    EXPECT_EQ(Mask(), kBar);
    EXPECT_EQ(s.g_MovesFig, 1);
}

// A click made while paused is held and acts on the first pass after running resumes.
TEST_F(MouseTest, ClicksWaitWhilePaused) {
    Figure(kBar, 9, 5);
    s.g_Running = false;
    OnMouseButton(session, true, true);
    LoopPass(session);
    EXPECT_FALSE(s.g_Dropping);
    s.g_Running = true;
    LoopPass(session);  // the latch was kept: the held button acts now
    EXPECT_TRUE(s.g_Dropping);
}
