/*
 * Tests the tree of game objects: sibling order, changes of parent, lookups, copying by
 * Instantiate, and weak references to destroyed objects. Each test builds a small tree inside its
 * own engine, changes it and reads it back through names, pointers or counts. Recorder components
 * serve as things to find and to copy, and their shared journal shows whether lifecycle calls were
 * made.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"

using namespace Platform;
using EngineTest::Calls;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

// The journal is a static list shared by the tests in a process, and tearing down an engine can
// add entries to it. That is why it is cleared at the start of each test and not at the end.
class Hierarchy : public ::testing::Test {
protected:
    Hierarchy() { Journal().clear(); }
    EngineHarness h;
};

std::string Names(const GameObject& parent) {
    std::string out;
    for (GameObject* c : parent.Children()) out += c->Name();
    return out;
}

TEST_F(Hierarchy, SiblingOrderMoves) {
    GameObject* p = GameObject::Create("P");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(Names(*p), "bcda");
    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(Names(*p), "abcd");
    // The index is the position after the move: b goes from 1 to 2, so "abcd" becomes "acbd".
    p->GetChild(1)->SetSiblingIndex(2);
    EXPECT_EQ(Names(*p), "acbd");
    // An index past the end means the last place. The first child a moves to the end, which gives
    // "cbda" and leaves d at index 2.
    p->GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(Names(*p), "cbda");
    EXPECT_EQ(p->FindChild("d")->SiblingIndex(), 2);
}

TEST_F(Hierarchy, ReparentingRejectsCycles) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    // B is already below A, so this would close a loop. The next line is the shortest loop, an
    // object as its own parent.
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
    EXPECT_THROW(a->SetParent(a), std::invalid_argument);
    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0);
}

TEST_F(Hierarchy, LookupsSeeOnlyActiveObjectsByDefault) {
    GameObject* root = GameObject::Create("Root");
    GameObject* off = GameObject::Create("Off", root);
    // Deep itself stays switched on. It counts as inactive only because its parent is off, which
    // is what the lookups below must take into account.
    off->SetActive(false);
    Recorder* hidden = GameObject::Create("Deep", off)->AddComponent<Recorder>("hidden");
    Recorder* shown = GameObject::Create("Shown", root)->AddComponent<Recorder>("shown");

    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::Find("Shown"), shown->gameObject().Parent()->FindChild("Shown"));
    EXPECT_EQ(FindObjectOfType<Recorder>(), shown);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), shown);
    // With inactive objects included, the search finds hidden first, since Off comes before Shown
    // among the children.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    // The search upwards begins at the object itself, so it finds the component there before
    // looking at a parent.
    EXPECT_EQ(hidden->gameObject().GetComponentInParent<Recorder>(true), hidden);

    GameObject::Create("Inner", shown->gameObject().Parent()->FindChild("Shown"));
    Destroy(shown->gameObject().Parent()->FindChild("Shown"));
    EXPECT_EQ(GameObject::Find("Shown"), nullptr) << "objects waiting to be destroyed are skipped";
    EXPECT_EQ(GameObject::Find("Inner"), nullptr) << "and so are their children";
    // The only two recorders are now both out of reach: shown waits to be destroyed and hidden
    // sits under an inactive parent.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

struct Linked : Clonable<Linked> {
    GameObject* Target = nullptr;
    Ref<Linked> Peer;
    int Value = 0;
    // Swaps the copied references for the ones the copy should hold. Map gives the counterpart for
    // something inside the copied tree and hands back the same pointer for something outside it.
    // Without this step, Target in a copy would still point at the label of the template.
    void RemapReferences(const CloneMap& map) override {
        Target = map.Map(Target);
        Peer = map.Map(Peer.Get());
    }
};

// Derives from Component without Clonable, which makes Instantiate throw for a tree that contains
// it.
struct NotClonable : Component {};

TEST_F(Hierarchy, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    auto prefab = GameObject::CreateDetached("Tile");
    GameObject* label = GameObject::Create("Label", prefab.get());
    label->SetActive(false);
    prefab->transform().SetSizeDelta({280, 280});
    Linked* link = prefab->AddComponent<Linked>();
    link->Value = 7;
    link->Target = label;
    GameObject* outside = GameObject::Create("Outside");
    Linked* peer = outside->AddComponent<Linked>();
    link->Peer = peer;
    Recorder* rec = label->AddComponent<Recorder>("label");
    // The label is inactive and its recorder is disabled, so the test can check that both flags
    // are carried over separately.
    rec->SetEnabled(false);
    EXPECT_TRUE(Journal().empty()) << "a detached template never wakes";

    GameObject* board = GameObject::Create("Board");
    GameObject* copy = Instantiate(*prefab, board);
    EXPECT_EQ(copy->Name(), "Tile(Clone)");
    EXPECT_EQ(copy->Parent(), board);
    EXPECT_EQ(copy->transform().SizeDelta(), (Vector2{280, 280}));
    Linked* copyLink = copy->GetComponent<Linked>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_NE(copyLink, link);
    EXPECT_EQ(copyLink->Value, 7);
    EXPECT_EQ(copyLink->Target, copy->FindChild("Label")) << "inner references point into the copy";
    EXPECT_EQ(copyLink->Peer.Get(), peer) << "outer references stay";
    EXPECT_FALSE(copy->FindChild("Label")->ActiveSelf());
    EXPECT_FALSE(copy->FindChild("Label")->GetComponent<Recorder>()->Enabled());
    EXPECT_NE(copyLink->InstanceId(), link->InstanceId());

    // Given a component, Instantiate copies the whole object that holds it and returns the
    // matching component of the copy. The name suffix is added once per copy.
    Linked* second = Instantiate(*copyLink);
    EXPECT_EQ(second->gameObject().Name(), "Tile(Clone)(Clone)");

    prefab->AddComponent<NotClonable>();
    // Counted before the failing call, so that a half-built copy left in the scene would show up
    // as an extra root.
    const int roots = board->scene()->RootCount();
    EXPECT_THROW(Instantiate(*prefab), std::invalid_argument);
    EXPECT_EQ(board->scene()->RootCount(), roots) << "a failed copy leaves nothing behind";
}

TEST_F(Hierarchy, WeakRefsReadNoneAfterDestroy) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    Ref<GameObject> refParent = parent;
    Ref<GameObject> refChild = child;
    Ref<Component> refComponent = child->AddComponent<Recorder>();
    Ref<GameObject> copy = refChild;
    EXPECT_TRUE(refChild && copy && refComponent);
    // Takes effect at once, so the references can be checked without running a frame.
    DestroyImmediate(parent);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(copy) << "children go with their parent";
    EXPECT_FALSE(refComponent);
    EXPECT_TRUE(refChild == nullptr);
}

TEST_F(Hierarchy, AssigningNullEmptiesAWeakRefWithoutReleasingTwice) {
    GameObject* object = GameObject::Create("O");
    Ref<GameObject> a = object;
    Ref<GameObject> b = object;
    a = static_cast<GameObject*>(nullptr);
    EXPECT_FALSE(a);
    a = static_cast<GameObject*>(nullptr);  // a second release must not touch the shared block
    // Both references were made from the same object. That b still finds it here, and reads empty
    // after the destroy below, shows that emptying a twice did not harm what b relies on.
    EXPECT_EQ(b.Get(), object);
    DestroyImmediate(object);
    EXPECT_FALSE(b);
}

TEST_F(Hierarchy, DontDestroyOnLoadNeedsARoot) {
    LogCapture log;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    // The child has a parent, so the call only logs a message and leaves it where it is.
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad only works for root objects"));
    EXPECT_EQ(child->Parent(), parent);
}

}  // namespace
