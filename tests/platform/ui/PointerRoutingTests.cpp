#include "UiTestSupport.h"

namespace UiTest {
namespace {

class PointerRouting : public UiFixture {
protected:
    PointerRouting() {
        a = Box("A", nullptr, {0, 0, 400, 400});
        a->AddComponent<Probe>();
        b = Box("B", nullptr, {500, 0, 400, 400});
        b->AddComponent<Probe>();
        // Handler on the parent only: events from the child's target bubble up to it.
        GameObject* card = Box("Card", nullptr, {0, 600, 400, 400});
        card->AddComponent<Probe>();
        Box("Face", card, {50, 50, 100, 100});
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(PointerRouting, ClickOnlyWhenDownAndUpMeetTheSameHandler) {
    struct Case {
        Vector2 down;
        Vector2 up;
        const char* journal;
    };
    const Case cases[] = {
        {{100, 100}, {120, 110}, "A:enter A:down A:up A:click A:exit"},
        {{100, 100},
         {600, 100},
         "A:enter A:down A:up A:exit"},  // released elsewhere: no click (no move: no drag)
        {{100, 700}, {100, 700}, "Card:enter Card:down Card:up Card:click Card:exit"},  // bubbled from Face
        {{700, 1500}, {700, 1500}, ""},                                                 // nothing there
    };
    for (const auto& c : cases) {
        Journal().clear();
        Down(c.down, true);
        Up(c.up, true);
        Frame();
        EXPECT_EQ(Joined(), c.journal) << c.down.x << "," << c.down.y;
    }
}

TEST_F(PointerRouting, EnterAndExitFollowTheMouseThroughTheTree) {
    Move({100, 100});
    Frame();
    Move({600, 100});
    Frame();
    Move({60, 660});  // onto Card itself
    Frame();
    Move({100, 700});  // onto its child Face: still inside Card, no new enter or exit
    Frame();
    Move({700, 1500});
    Frame();
    EXPECT_EQ(Joined(), "A:enter A:exit B:enter B:exit Card:enter Card:exit");
    // A still mouse sees the tree change under it.
    Journal().clear();
    Move({100, 100});
    Frame();
    a->SetActive(false);
    Frame();
    EXPECT_EQ(Joined(), "A:enter");  // an inactive object hears nothing, not even its exit
    EXPECT_EQ(ui.Hovered(), nullptr);
}

TEST_F(PointerRouting, SlidingOffWhilePressedExitsAndCancelsTheClick) {
    Down({100, 100}, true);
    Frame();
    Move({150, 100}, true);  // a small slide stays a press
    Frame();
    Move({600, 100}, true);
    Frame();
    Up({600, 100}, true);
    Frame();
    // A holds the press (and no drag handler exists): it gets the up, B the hover.
    EXPECT_EQ(Joined(), "A:enter A:down A:exit B:enter A:up B:exit");
}

TEST_F(PointerRouting, DragBeginsPastTheThresholdAndEnds) {
    DestroyImmediate(a->GetComponent<Probe>());
    a->AddComponent<DragProbe>();
    ui.SetDragThreshold(20.0f);
    Down({100, 100}, true);
    Move({110, 100}, true);
    Frame();
    EXPECT_EQ(Joined(), "A:enter A:down");
    Journal().clear();
    Move({130, 100}, true);
    Move({160, 100}, true);
    Up({160, 100}, true);
    Frame();
    // Dragged on the pressed object itself: it keeps the press, and the up ends in a click.
    EXPECT_EQ(Joined(), "A:begin A:drag A:drag A:up A:click A:end A:exit");
}

TEST_F(PointerRouting, ADragTakenByAParentCancelsTheChildsPress) {
    // A list (drag handler) around a button (press and click handler).
    struct DragOnly : Clonable<DragOnly>, IBeginDragHandler, IDragHandler, IEndDragHandler {
        void OnBeginDrag(PointerEventData&) override { Journal().push_back("List:begin"); }
        void OnDrag(PointerEventData&) override { Journal().push_back("List:drag"); }
        void OnEndDrag(PointerEventData&) override { Journal().push_back("List:end"); }
    };
    GameObject* list = Box("List", nullptr, {0, 1200, 600, 600});
    list->AddComponent<DragOnly>();
    Box("Item", list, {0, 0, 600, 200})->AddComponent<Probe>();
    Down({100, 1250}, true);
    Move({100, 1300}, true);
    Up({100, 1300}, true);
    Frame();
    EXPECT_EQ(Joined(), "Item:enter Item:down List:begin Item:up List:drag List:end Item:exit");
}

}  // namespace
}  // namespace UiTest
