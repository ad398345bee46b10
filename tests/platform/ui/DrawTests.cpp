/*
 * Draws small UI trees into a painter that writes words instead of pixels, then compares the whole
 * frame as one string. Painted gives an image a unique red value and registers its name, the
 * painter turns that red back into the name, and Calls joins the words in drawing order. Order,
 * fading, scaling and clipping can thus be read from a single line.
 */
#include <map>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiPainter.h"

namespace UiTest {
namespace {

// Writes each call as a word; sprites are named by their colour's red byte.
class RecordingPainter : public UiPainter {
public:
    std::map<int, std::string> names;
    std::vector<std::string> calls;
    Affine2D current;

    // One transform is held, not a stack: a pop returns to the default instead of the previous
    // transform. Words are right only while the push that belongs to them is the latest one.
    void PushTransform(const Affine2D& world) override { current = world; }
    void PopTransform() override { current = {}; }
    void PushClip(Rect r) override {
        // The clip rectangle arrives in local coordinates, so its corner is mapped to the screen
        // first. Its size is not recorded.
        const Vector2 o = current.Apply({r.x, r.y});
        calls.push_back("clip@" + std::to_string(int(o.x)) + "," + std::to_string(int(o.y)));
    }
    void PopClip() override { calls.push_back("unclip"); }
    void DrawSprite(const Sprite&, Rect, Color c, const ImageFill&) override {
        // An unregistered red value yields an empty name, because the map adds a missing key on
        // lookup.
        std::string call = names[c.R8()];
        // Alpha is written as a rounded percentage and only when below 1, so 0.5 adds ~50 and
        // opaque sprites stay bare.
        if (c.a < 1.0f) Tag(call, '~', int(c.a * 100 + 0.5f));
        if (current.a != 1.0f) Tag(call, 'x', int(current.a));
        calls.push_back(call);
    }
    void DrawText(std::string_view text, Rect, const TextStyle&, Color c) override {
        std::string call(1, '\'');
        call.append(text).push_back('\'');
        // Text gets the alpha tag but no scale tag, which is why a label in a doubled panel reads
        // 'Hi'~50 without x2.
        if (c.a < 1.0f) Tag(call, '~', int(c.a * 100 + 0.5f));
        calls.push_back(call);
    }
    void StrokeRoundedRect(Rect, float, float, Color) override { calls.push_back("ring"); }
    static void Tag(std::string& call, char tag, int value) {
        call.push_back(tag);
        call.append(std::to_string(value));
    }
    void DrawLine(Vector2, Vector2, float, Color) override { calls.push_back("line"); }
};

class Drawing : public UiFixture {
protected:
    GameObject* Painted(const std::string& name, GameObject* parent, Rect r) {
        GameObject* o = Box(name, parent, r);
        // Ids start at 1 and go into the red channel as id / 255, so the byte read back by the
        // painter is the id again. That leaves room for 255 names.
        const int id = static_cast<int>(painter.names.size()) + 1;
        painter.names[id] = name;
        o->GetComponent<Image>()->SetColor({id / 255.0f, 0, 0, 1});
        return o;
    }
    std::string Calls() {
        painter.calls.clear();
        ui.Draw(painter);
        std::string out;
        for (const auto& c : painter.calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
    RecordingPainter painter;
};

TEST_F(Drawing, ParentsBeforeChildrenSiblingsInOrderRootsBySortOrder) {
    Painted("Back", nullptr, {0, 0, 1080, 1920});
    GameObject* panel = Box("Panel", nullptr, {100, 100, 400, 400}, false);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->transform().SetLocalScale({2, 2});
    Painted("Icon", panel, {0, 0, 50, 50});
    GameObject* label = Box("Label", panel, {0, 60, 200, 50}, false);
    label->AddComponent<Text>("Hi");
    Painted("Gone", nullptr, {0, 0, 10, 10})->SetActive(false);
    GameObject* masked = Painted("Masked", nullptr, {600, 600, 200, 200});
    masked->AddComponent<RectMask>();
    Painted("Inner", masked, {0, 0, 300, 300});
    Painted("After", nullptr, {0, 0, 10, 10});

    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<UiRoot>()->SetSortOrder(5);
    Painted("Top", popup, {0, 0, 10, 10});
    // A root inside the faded panel: drawn with its own sort order, faded by the panel.
    GameObject* nested = Box("Nested", panel, {0, 0, 10, 10}, false);
    nested->AddComponent<UiRoot>()->SetSortOrder(2);
    Painted("InNested", nested, {0, 0, 10, 10});

    // Panel has no image and Gone is inactive, so neither leaves a word. Masked comes before its
    // clip, since the mask cuts its children and not its own image. The separate roots follow the
    // rest by sort order, 2 before 5, yet InNested keeps the panel's fade and scale.
    EXPECT_EQ(Calls(), "Back Icon~50x2 'Hi'~50 Masked clip@600,600 Inner unclip After InNested~50x2 Top");

    panel->GetComponent<CanvasGroup>()->SetAlpha(0.0f);  // invisible: skipped, nested root too
    // Disabling the image removes the word Masked, but the mask still clips its child.
    masked->GetComponent<Image>()->SetEnabled(false);
    GameObject::Find("Icon")->SetAsLastSibling();
    EXPECT_EQ(Calls(), "Back clip@600,600 Inner unclip After Top");
}

TEST_F(Drawing, AddedAndRemovedGraphicsShowAtOnce) {
    Painted("Back", nullptr, {0, 0, 1080, 1920});
    GameObject* holder = Box("Holder", nullptr, {0, 0, 100, 100}, false);
    EXPECT_EQ(Calls(), "Back");
    // Registered by hand because the image is added to an existing object; 50 lies well above the
    // ids Painted has given out here.
    painter.names[50] = "Late";
    auto* late = holder->AddComponent<Image>();
    late->SetColor({50 / 255.0f, 0, 0, 1});
    EXPECT_EQ(Calls(), "Back Late");
    EXPECT_EQ(HitName({50, 50}), "Holder");
    // Hit testing follows the same graphics as drawing: without an image Holder catches nothing,
    // and the point falls through to Back.
    DestroyImmediate(late);
    EXPECT_EQ(Calls(), "Back");
    EXPECT_EQ(HitName({50, 50}), "Back");
}

TEST_F(Drawing, FocusRingIsDrawnLastWhileKeyboardFocused) {
    GameObject* o = Painted("Play", nullptr, {100, 100, 300, 100});
    auto* button = o->AddComponent<Button>();
    Painted("Later", nullptr, {0, 0, 10, 10});
    // The second argument tells keyboard focus from other focus, and only the former shows a ring.
    // The ring comes after Later, although Later is drawn over Play, so siblings cannot cover it.
    ui.SetFocus(button, false);
    EXPECT_EQ(Calls(), "Play Later");
    ui.SetFocus(button, true);
    EXPECT_EQ(Calls(), "Play Later ring");
    // Hiding the focused button must take its ring away as well.
    o->SetActive(false);
    EXPECT_EQ(Calls(), "Later");
}

}  // namespace
}  // namespace UiTest
