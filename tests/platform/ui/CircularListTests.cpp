/*
 * Runs a CircularList inside the UI fixture with numbered chapters as contents and boxes that
 * remember what the list last told them. Make builds the wheel, Drag or pushed events move it, and
 * frames let it settle. Results are then read from the boxes' own chapters and offsets and from
 * focusLog, which collects the reported focus changes as pairs of chapter numbers.
 */
#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/CircularList.h"

namespace UiTest {
namespace {

struct Chapter : ListContent {
    int no = 0;
};

// Chapters 1..n, with the picker's rule for how many boxes show.
class Chapters : public ICircularListSource {
public:
    explicit Chapters(int n) : count(n) {}
    // The same member is filled and returned on each call, so the reference shows another chapter
    // after the next one. A box has to copy what it needs during the update, as ChapterBox does.
    ListContent& GetListContent(int index) override {
        content.no = index + 1;
        return content;
    }
    int GetContentCount() override { return count; }
    // Apart from two chapters, the counts used come out odd, so one box can sit in the middle with
    // equal neighbours: 4 chapters give 3 boxes, 5 give 5, and 12 are capped at 9.
    int GetBoxCount() override {
        if (count == 2) return 2;
        if (count % 2 == 1 || count > 8) return std::min(count, 9);
        return count - 1;
    }
    int count;
    Chapter content;
};

class ChapterBox : public Clonable<ChapterBox>, public ICircularListBox {
public:
    void UpdateDisplayContent(ListContent& c) override {
        // The cast holds because Chapters is the only source these boxes are fed from.
        chapter = static_cast<Chapter&>(c).no;
        ++updates;
    }
    void OnListPositionChanged(float o) override { offset = o; }
    int chapter = 0;
    int updates = 0;
    float offset = 0.0f;
};

class Wheel : public UiFixture {
protected:
    // The wheel stays inactive until boxes, source, spacing, focus and template are all set, so
    // activation sees the complete setup. The log is connected before activation on purpose: a
    // focus report during the start would show up in it.
    void Make(int chapters, int boxes, int focus, bool withTemplate = false) {
        source = std::make_unique<Chapters>(chapters);
        wheelObject = Box("Wheel", nullptr, {140, 400, 800, 900});
        wheelObject->SetActive(false);
        for (int i = 0; i < boxes; ++i) {
            GameObject* b = GameObject::Create("Box" + std::to_string(i), wheelObject);
            UiLayout::Place(b->transform(), {0.5f, 0.5f}, {0, 0}, {800, 100});
            b->AddComponent<ChapterBox>();
        }
        if (withTemplate) {
            boxTemplate = GameObject::CreateDetached("Box");
            boxTemplate->AddComponent<ChapterBox>();
        }
        list = wheelObject->AddComponent<CircularList>();
        list->SetContentSource(source.get());
        list->SetBoxSpacing(100.0f);
        list->SetInitialFocus(focus);
        if (boxTemplate) list->SetBoxTemplate(boxTemplate.get());
        changes = list->FocusedBoxChanged.Subscribe([this](ICircularListBox* from, ICircularListBox* to) {
            // A missing box is logged as 0, which no chapter uses because they count from 1.
            const auto no = [](ICircularListBox* b) { return b ? static_cast<ChapterBox*>(b)->chapter : 0; };
            focusLog.emplace_back(no(from), no(to));
        });
        wheelObject->SetActive(true);
    }
    ChapterBox* Centred() const { return static_cast<ChapterBox*>(list->FocusedBox()); }
    // Chapters shown from the top of the wheel to the bottom.
    std::vector<int> Shown() const {
        std::vector<ChapterBox*> boxes;
        for (int i = 0; i < list->BoxCount(); ++i) boxes.push_back(static_cast<ChapterBox*>(list->Box(i)));
        // Box order in the list is not order on screen, since boxes are recycled from one end to
        // the other. Sorting by offset puts the topmost first.
        std::sort(boxes.begin(), boxes.end(), [](auto* a, auto* b) { return a->offset < b->offset; });
        std::vector<int> out;
        for (auto* b : boxes) out.push_back(b->chapter);
        return out;
    }
    // The press lands on the wheel's centre, 140 + 400 across and 400 + 450 down. The move is
    // split evenly with a frame after each part, so `steps` also sets the release speed: dy /
    // steps per frame.
    void Drag(float dy, int steps, bool release = true) {
        const Vector2 start{540, 850};
        Down(start, true);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move({start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(steps)}, true);
            Frame();
        }
        if (release) {
            Up({start.x, start.y + dy}, true);
            Frame();
        }
    }

    std::unique_ptr<Chapters> source;
    std::unique_ptr<GameObject> boxTemplate;
    GameObject* wheelObject = nullptr;
    CircularList* list = nullptr;
    ScopedConnection changes;
    std::vector<std::pair<int, int>> focusLog;
};

TEST_F(Wheel, ShowsContentsAroundTheInitialFocusWithTheBoxesItNeeds) {
    Make(4, 5, 2);  // four chapters show three boxes; the other two are put away
    EXPECT_EQ(list->BoxCount(), 3);
    // The surplus boxes are switched off, and Find does not return them.
    EXPECT_FALSE(GameObject::Find("Box3"));
    EXPECT_EQ(Centred()->chapter, 3);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_FLOAT_EQ(Centred()->gameObject().transform().AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(focusLog.empty());

    list->SetInitialFocus(0);  // while active: jumps, silently
    EXPECT_EQ(Shown(), (std::vector<int>{4, 1, 2}));
    EXPECT_TRUE(focusLog.empty());
}

TEST_F(Wheel, MakesMissingBoxesFromTheTemplate) {
    // Two boxes exist and the source asks for nine, so the other seven come from the template.
    // With chapter 1 in the centre, four neighbours show on either side, wrapping back to 9.
    Make(12, 2, 0, true);
    EXPECT_EQ(list->BoxCount(), 9);
    EXPECT_EQ(Shown(), (std::vector<int>{9, 10, 11, 12, 1, 2, 3, 4, 5}));
}

TEST_F(Wheel, DragSnapsToTheNearestContentAndReportsTheFocusChangeOnce) {
    Make(12, 9, 2);
    // Without inertia the release speed adds nothing, so the rest position follows from the
    // distance alone: 2 + 1.4 = 3.4, which snaps to 3.
    list->SetInertia(false);
    Drag(-140.0f, 7);  // pulled up by 1.4 boxes
    Frame(30);
    EXPECT_DOUBLE_EQ(list->Position(), 3.0);
    EXPECT_EQ(Centred()->chapter, 4);
    EXPECT_EQ(focusLog, (std::vector<std::pair<int, int>>{{3, 4}}));
    // Boxes were recycled: the wheel still shows a run of neighbours around the centre.
    EXPECT_EQ(Shown(), (std::vector<int>{12, 1, 2, 3, 4, 5, 6, 7, 8}));

    focusLog.clear();
    // 30 units down is 0.3 of a box, taking the position to 2.7, which still rounds to 3; focus
    // never changes on the way.
    Drag(30.0f, 3);  // less than half a box: springs back
    Frame(30);
    EXPECT_DOUBLE_EQ(list->Position(), 3.0);
    EXPECT_TRUE(focusLog.empty());
}

TEST_F(Wheel, AFlickCoastsAndComesToRestOnAContent) {
    Make(12, 9, 0);
    Drag(-300.0f, 3);  // fast: 100 units a frame
    Frame(240);
    EXPECT_FALSE(list->IsMoving());
    // The finger itself covers three boxes, so ending beyond 3 proves that the release speed
    // carried the wheel on.
    EXPECT_GT(list->Position(), 3.0);
    EXPECT_DOUBLE_EQ(list->Position(), std::round(list->Position()));
    EXPECT_EQ(focusLog.back().second, Centred()->chapter);
}

TEST_F(Wheel, KeysAndWheelStepWhileFocusedAndInteractable) {
    Make(5, 5, 0);
    // Keys go to the focused element, so the list needs focus before the key press.
    ui.SetFocus(list);
    Key(Key::Up);
    Frame(30);
    EXPECT_EQ(Centred()->chapter, 5);  // wraps round
    ui.Push(InputEvent::WheelAt({540, 850}, {0, -1}));
    // Both wheel events are queued before a frame runs and must count as two steps. The log
    // therefore passes through chapter 1 on the way from 5 to 2.
    ui.Push(InputEvent::WheelAt({540, 850}, {0, -1}));
    Frame(30);
    EXPECT_EQ(Centred()->chapter, 2);
    EXPECT_EQ(focusLog, (std::vector<std::pair<int, int>>{{1, 5}, {5, 1}, {1, 2}}));

    list->SetInteractable(false);
    focusLog.clear();
    Key(Key::Down);
    Frame(30);
    Drag(-300.0f, 3);
    Frame(60);
    EXPECT_EQ(Centred()->chapter, 2);
    EXPECT_TRUE(focusLog.empty());
}

}  // namespace
}  // namespace UiTest
