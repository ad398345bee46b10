/*
 * Exercises the keyed holds behind Entity::SetActive and ComponentBase::SetEnable: a false call
 * adds a hold under its key, a true call lifts that key's hold, and the object shows or the
 * component enables once no hold is left. The fixture supplies a running engine and one entity on
 * an active object. Further tests follow the order of the events, a callback that runs once, and
 * an entity whose object is inactive when it is added.
 */
#include "framework/behaviours/Entity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/behaviours/ComponentBase.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"

using Generics::Behaviours::ComponentBase;
using Generics::Behaviours::Entity;
using Platform::GameObject;

namespace {

// Adds nothing of its own, so what the test sees is the behaviour of ComponentBase.
class Plain final : public ComponentBase {};

class EntityTest : public testing::Test {
protected:
    // Members are built in declaration order, so the engine must stand before the entity's object
    // is created below.
    Platform::EngineHarness _harness;
    Entity* _entity = GameObject::Create("Button")->AddComponent<Entity>();
    bool Visible() const { return _entity->gameObject().ActiveSelf(); }
};

TEST_F(EntityTest, StaysHiddenUntilEveryKeyShowsIt) {
    _entity->SetActive(false, "Tutorial");
    _entity->SetActive(false, "ShopPanel");
    EXPECT_FALSE(Visible());
    _entity->SetActive(true, "Tutorial");
    EXPECT_FALSE(Visible());
    _entity->SetActive(true, "ShopPanel");
    EXPECT_TRUE(Visible());
}

TEST_F(EntityTest, ShowingUnderAnotherKeyDoesNotLiftAHold) {
    _entity->SetActive(false, "Tutorial");
    _entity->SetActive(true);  // "default" never hid it
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(_entity->IsInitialized());
}

TEST_F(EntityTest, ShowsAtOnceWhenNothingHoldsIt) {
    // Hides the object directly, past the entity, so no key holds it and a single show is enough.
    _entity->gameObject().SetActive(false);
    _entity->SetActive(true, "any", false);
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(_entity->Animate());
}

TEST_F(EntityTest, RaisesItsEventsOnActivationChanges) {
    // A "?" marks an event raised with the unexpected value. The list is declared before the
    // connections, so it outlives the handlers that write to it.
    std::vector<std::string> seen;
    Platform::ScopedConnection a = _entity->EnableStateChanged.Subscribe(
        [&](ComponentBase*, bool v) { seen.push_back(v ? "enable" : "disable"); });
    Platform::ScopedConnection b = _entity->ActiveStateChanging.Subscribe(
        [&](Entity*, bool v) { seen.push_back(v ? "changing" : "?"); });
    Platform::ScopedConnection c =
        _entity->ActiveStateChanged.Subscribe([&](Entity*, bool v) { seen.push_back(v ? "?" : "changed"); });
    _entity->SetActive(false);
    _entity->SetActive(true);
    // The enabled state changes first in both directions; hiding then raises the changed event,
    // showing the changing one.
    EXPECT_EQ(seen, (std::vector<std::string>{"disable", "changed", "enable", "changing"}));
    EXPECT_FALSE(_entity->IsActive());
}

TEST_F(EntityTest, DoAfterActiveStateChangedRunsOnce) {
    int runs = 0;
    _entity->DoAfterActiveStateChanged([&] { ++runs; });
    _entity->SetActive(false);
    _entity->SetActive(true);
    _entity->SetActive(false);
    EXPECT_EQ(runs, 1);
    // The callback's subscription is gone after its first run, not merely ignored.
    EXPECT_EQ(_entity->ActiveStateChanged.Count(), 0u);
}

TEST_F(EntityTest, ComponentEnabledStateFollowsItsLock) {
    Plain* c = GameObject::Create("Plain")->AddComponent<Plain>();
    c->SetEnable(false, "GameOver");
    c->SetEnable(false, "Ad");
    EXPECT_FALSE(c->Enabled());
    c->SetEnable(true, "GameOver");
    EXPECT_FALSE(c->Enabled());
    c->SetEnable(true, "Ad");
    EXPECT_TRUE(c->Enabled());
    // Enabling with no holder enables at once, even a component disabled by hand.
    c->SetEnabled(false);
    c->SetEnable(true);
    EXPECT_TRUE(c->Enabled());
}

TEST_F(EntityTest, LockUsableBeforeTheComponentWakes) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Entity* late = hidden->AddComponent<Entity>();  // not awoken yet
    late->SetActive(false, "Tutorial");
    EXPECT_FALSE(hidden->ActiveSelf());
    late->SetActive(true, "Tutorial");  // wakes it
    EXPECT_TRUE(hidden->ActiveSelf());
    // Repeats the hold and release now that the entity is awake, so both states are covered.
    late->SetActive(false, "Panel");
    EXPECT_FALSE(hidden->ActiveSelf());
    late->SetActive(true, "Panel");
    EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace
