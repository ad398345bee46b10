/*
 * Drives the UI with key events and checks focus, activation and key bindings. Tab moves the focus
 * through the reachable controls and shows a ring; Enter and Space act on the focused control, and
 * Enter falls to a game binding when no ring shows. Pushed events wait in a queue until a frame
 * handles them in order. Button clicks are written to a journal, so the tests compare what was
 * pressed and in which order.
 */
#include <optional>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Toggle.h"

namespace UiTest {
namespace {

class Keyboard : public UiFixture {
protected:
    Keyboard() {
        for (const auto& [name, r] : std::initializer_list<std::pair<const char*, Rect>>{
                 {"Hint", {700, 1500, 200, 100}},
                 {"Submit", {400, 1510, 200, 100}},  // a little lower, same row
                 {"Undo", {100, 1500, 200, 100}},
                 {"Close", {800, 100, 200, 100}},
                 {"Menu", {100, 120, 200, 100}},
                 {"Disabled", {100, 800, 200, 100}},
                 {"Hidden", {400, 800, 200, 100}},
             }) {
            GameObject* o = Box(name, nullptr, r);
            auto* b = o->AddComponent<Button>();
            // The name is copied into a string owned by the handler, and the connection is stored
            // in the fixture so the subscription lasts for the whole test.
            clicks.emplace_back(
                b->onClick.Subscribe([this, n = std::string(name)] { Journal().push_back(n); }));
        }
        GameObject::Find("Disabled")->GetComponent<Button>()->SetInteractable(false);
        // Added after the buttons and therefore drawn above them. It spans 350 to 650 by 750 to
        // 950 and so hides all of "Hidden", which must drop out of the Tab order.
        Box("Cover", nullptr, {350, 750, 300, 200});
    }

    std::string FocusedName() const {
        Selectable* s = ui.Focused();
        return s ? s->gameObject().Name() : "-";
    }

    std::vector<ScopedConnection> clicks;
};

TEST_F(Keyboard, TabWalksUncoveredInteractablesTopToBottomLeftToRight) {
    std::string order;
    // Rows are matched loosely: Menu at y 120 comes before Close at y 100 because they share a row
    // and Menu is further left. Submit, 10 lower than its neighbours, likewise stays between Undo
    // and Hint.
    for (Selectable* s : ui.NavigationOrder()) order += s->gameObject().Name() + " ";
    EXPECT_EQ(order, "Menu Close Undo Submit Hint ");

    std::string seen;
    // Six presses over five controls show the wrap from the last back to the first.
    for (int i = 0; i < 6; ++i) {
        Key(Key::Tab);
        Frame();
        seen += FocusedName() + " ";
    }
    EXPECT_EQ(seen, "Menu Close Undo Submit Hint Menu ");
    EXPECT_TRUE(ui.FocusRingVisible());
    Key(Key::Tab, true);
    Frame();
    EXPECT_EQ(FocusedName(), "Hint");

    ui.SetFocus(nullptr);
    Key(Key::Tab, true);
    Frame();
    EXPECT_EQ(FocusedName(), "Hint");  // backwards from nothing starts at the end
}

TEST_F(Keyboard, EnterActivatesTheFocusedOneOnlyWhileTheRingShows) {
    int submits = 0;
    KeyBinding submit = ui.Keys().Bind(Key::Enter, [&] { ++submits; });
    // All three keys are handled in a single frame: focus goes to Menu, then Close, and Enter must
    // act on the focus as it stands by then.
    Key(Key::Tab);
    Key(Key::Tab);
    Key(Key::Enter);
    Frame();
    EXPECT_EQ(Joined(), "Close");
    EXPECT_EQ(submits, 0);

    // A tap moves the focus without a ring: Enter goes back to the game's binding.
    Tap({150, 1550});
    EXPECT_EQ(FocusedName(), "Undo");
    EXPECT_FALSE(ui.FocusRingVisible());
    Key(Key::Enter);
    Frame();
    // The second entry comes from the tap itself; Enter added no click and ran the binding
    // instead.
    EXPECT_EQ(Joined(), "Close Undo");
    EXPECT_EQ(submits, 1);

    // A focused button that became disabled is not activated.
    Key(Key::Tab);
    Frame();
    ASSERT_EQ(FocusedName(), "Submit");
    // Disabled after it received the focus, so the check has to happen at the key press and not
    // only when Tab picks a target.
    GameObject::Find("Submit")->GetComponent<Button>()->SetInteractable(false);
    Key(Key::Space);
    Frame();
    EXPECT_EQ(Joined(), "Close Undo");
}

// A popup's backdrop over the focused button: no key presses it and its ring is not drawn over the backdrop.
TEST_F(Keyboard, ACoveredFocusedButtonIsNeitherPressedNorRinged) {
    Key(Key::Tab);
    Frame();
    ASSERT_EQ(FocusedName(), "Menu");
    GameObject* scrim = Box("Scrim", nullptr, {0, 0, 1080, 1920});
    // No frame has run since the scrim was added, so cover is worked out when asked. The focus
    // itself stays on Menu, which lets the ring return once the scrim is off.
    EXPECT_FALSE(ui.FocusRingVisible());
    // The type is qualified because the function Key hides the enum's plain name; before ::
    // functions are ignored, so Key::Enter still resolves.
    for (const Platform::Key key : {Key::Enter, Key::Space}) {
        Key(key);
        Frame();
    }
    EXPECT_EQ(Joined(), "");

    scrim->SetActive(false);
    EXPECT_TRUE(ui.FocusRingVisible());
    Key(Key::Space);
    Frame();
    EXPECT_EQ(Joined(), "Menu");
}

TEST_F(Keyboard, SpaceFlipsAFocusedToggleAndEscapeMeansBack) {
    GameObject* o = Box("Sound", nullptr, {100, 400, 200, 100});
    auto* toggle = o->AddComponent<Toggle>();
    int backs = 0;
    auto c = ui.BackPressed.Subscribe([&] { ++backs; });
    ui.SetFocus(toggle);
    Key(Key::Space);
    Key(Key::Escape);
    Frame();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(backs, 1);
}

TEST_F(Keyboard, BindingsNewestRunnableWinsAndScopesFollowCover) {
    GameObject* board = Box("Board", nullptr, {0, 1000, 1080, 400}, false);
    GameObject* popup = Box("Popup", nullptr, {100, 300, 800, 400});
    popup->SetActive(false);
    std::string ran;
    // The last argument ties the binding to an object: it runs only while that object is active
    // and uncovered.
    KeyBinding onBoard = ui.Keys().Bind(
        Key::Digit1, [&] { ran += "board "; }, board);
    KeyBinding onPopup = ui.Keys().Bind(
        Key::Digit1, [&] { ran += "popup "; }, popup);
    // Bound to no object, so cover does not matter, and the final true lets it accept repeated
    // key-downs.
    KeyBinding repeatable = ui.Keys().Bind(
        Key::Backspace, [&] { ran += "undo "; }, nullptr, true);

    const auto press = [&](Platform::Key k, bool repeat = false) {
        ui.Push(InputEvent::KeyDown(k, false, repeat));
        Frame();
    };
    press(Key::Digit1);  // popup inactive: the board's runs
    popup->SetActive(true);
    press(Key::Digit1);        // the newer binding shadows the board's
    press(Key::Digit1, true);  // repeats are ignored unless asked for
    press(Key::Backspace, true);
    // With the popup's binding gone, only the board's is left for Digit1, so the silence below
    // comes from the blocker.
    onPopup.Unbind();
    GameObject* blocker = Box("Blocker", nullptr, {0, 0, 1080, 1920}, false);
    blocker->AddComponent<InputBlocker>();
    press(Key::Digit1);  // the board is covered: nothing runs
    blocker->SetActive(false);
    press(Key::Digit1);
    {
        KeyBinding temporary = ui.Keys().Bind(Key::Digit2, [&] { ran += "two "; });
    }
    press(Key::Digit2);  // the binding went with its handle
    // Eight presses leave four entries: the ignored repeat, the covered board and the expired
    // Digit2 binding add nothing.
    EXPECT_EQ(ran, "board popup undo board ");
    EXPECT_EQ(ui.Keys().Count(Key::Digit2), 0);
}

}  // namespace
}  // namespace UiTest
