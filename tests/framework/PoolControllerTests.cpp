/*
 * Checks how PoolController hands out pools by record type, by key and by scene template, making
 * each pool once and returning the same one on later requests. Scene copies wait inactive under
 * _poolParent, are activated and moved to a holder when taken, and go back on return. The fixture
 * therefore sets the parent and an inactive template before a test makes its pools. The last test
 * runs without the fixture to follow a controller through a scene load.
 */
#include "framework/poolsystem/PoolController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

using Essentials::PoolSystem::PoolController;
using Essentials::PoolSystem::PoolKey;
using Essentials::PoolSystem::SceneObjectPool;
using Platform::GameObject;

namespace {

// The default of 0 reveals whether an initializer has touched the record.
struct Record {
    int value = 0;
};
struct Other {};

class PoolControllerTest : public testing::Test {
protected:
    PoolControllerTest() {
        _parent = GameObject::Create("Pooled");
        _controller = GameObject::Create("Pools")->AddComponent<PoolController>();
        _controller->_poolParent = _parent;
        _template = GameObject::Create("Coin");
        _template->SetActive(false);
    }
    // Comes first so that the engine exists before the constructor creates objects and outlives
    // the pointers below.
    Platform::EngineHarness _harness;
    GameObject* _parent = nullptr;
    PoolController* _controller = nullptr;
    GameObject* _template = nullptr;
};

TEST_F(PoolControllerTest, TypedPoolIsMadeOnceAndKeptUnchanged) {
    auto* first = _controller->CreatePool<Record>(3);
    // The pool exists already, so both the size of 8 and the initializer are ignored: three
    // records stay ready, with value 0.
    auto* second = _controller->CreatePool<Record>(8, [](Record& r) { r.value = 1; });
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->DeactiveObjects().size(), 3u);
    EXPECT_EQ(second->GetObject()->value, 0);
}

TEST_F(PoolControllerTest, KeyedPoolOfAnotherTypeIsNone) {
    auto* records = _controller->CreatePool<Record>(PoolKey{7}, 2);
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(_controller->CreatePool<Record>(PoolKey{7}), records);
    // The key is taken by a pool of Record, so asking for another type gives null instead of a
    // wrongly typed pool.
    EXPECT_EQ(_controller->CreatePool<Other>(PoolKey{7}), nullptr);
    EXPECT_NE(_controller->CreatePool<Record>(), records);  // type pools are apart from keyed ones
}

TEST_F(PoolControllerTest, SceneObjectCopiesCarryTheTemplateName) {
    SceneObjectPool* pool = _controller->CreateSceneObjectPool(_template, 2);
    ASSERT_NE(pool, nullptr);
    // The larger size has no effect either; the pool keeps its two copies.
    EXPECT_EQ(_controller->CreateSceneObjectPool(_template, 5), pool);
    ASSERT_EQ(pool->DeactiveObjects().size(), 2u);
    for (const auto& copy : pool->DeactiveObjects()) {
        EXPECT_EQ(copy->Name(), "Coin");
        EXPECT_EQ(copy->Parent(), _parent);
        EXPECT_FALSE(copy->ActiveSelf());  // as the template
    }
    GameObject* holder = GameObject::Create("Holder");
    GameObject* coin = _controller->GetSceneObject(_template, holder);
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), holder);

    _controller->ReturnSceneObjectToPool(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), _parent);
    // Returned copies join the back of the ready list.
    EXPECT_EQ(pool->DeactiveObjects().back(), coin);
    // A second return, or a stranger of the same name, changes nothing.
    _controller->ReturnSceneObjectToPool(coin);
    // Shares the pool's name, so the name alone cannot decide whether an object belongs to it.
    GameObject* stranger = GameObject::Create("Coin");
    _controller->ReturnSceneObjectToPool(stranger);
    EXPECT_EQ(pool->DeactiveObjects().size(), 2u);
    EXPECT_TRUE(stranger->ActiveSelf());
}

TEST_F(PoolControllerTest, RunningDryMakesOneMoreCopy) {
    SceneObjectPool* pool = _controller->CreateSceneObjectPool(_template, 1);
    GameObject* a = pool->GetObject();
    // The single ready copy is already out, so this one has to be made on demand.
    GameObject* b = pool->GetObject();
    EXPECT_NE(a, b);
    EXPECT_EQ(b->Name(), "Coin");
    EXPECT_EQ(a->Parent(), nullptr);  // none: the scene root
    EXPECT_EQ(pool->ActiveObjects().size(), 2u);
}

TEST_F(PoolControllerTest, UnknownTemplatesAreLoggedNotFatal) {
    Platform::LogCapture log;
    GameObject* unknown = GameObject::Create("Gem");
    EXPECT_EQ(_controller->GetSceneObject(unknown), nullptr);
    _controller->ReturnSceneObjectToPool(unknown);
    // One message comes from the failed get and one from the failed return.
    EXPECT_EQ(log.Count("Pool doesn't exists!"), 2u);
    SceneObjectPool* found = nullptr;
    // This lookup goes by the template's name, not by the object itself.
    EXPECT_FALSE(_controller->TryGetSceneObjectPool("Gem", found));
    _controller->CreateSceneObjectPool(_template);
    EXPECT_TRUE(_controller->TryGetSceneObjectPool("Coin", found));
    EXPECT_NE(found, nullptr);
}

TEST_F(PoolControllerTest, ACopyDestroyedElsewhereIsNotHandedOut) {
    SceneObjectPool* pool = _controller->CreateSceneObjectPool(_template, 1);
    GameObject* doomed = pool->DeactiveObjects().front().Get();
    // Destroys the only ready copy without telling the pool, so GetObject has to pass over the
    // dead entry and make a new one.
    Platform::DestroyImmediate(doomed);
    GameObject* fresh = pool->GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "Coin");
}

TEST(PoolControllerLifetime, KeptAcrossSceneLoads) {
    Platform::EngineHarness harness;
    auto* controller = GameObject::Create("Pools")->AddComponent<PoolController>();
    auto* pool = controller->CreatePool<Record>(2);
    Platform::SceneManager::RegisterScene("Next",
                                          [](Platform::Scene& scene) { scene.CreateObject("Board"); });
    Platform::SceneManager::LoadScene("Next");
    // Gives the requested load time to happen before the checks.
    harness.Frames(2);
    // Proves that the scene really changed; otherwise the surviving controller would show nothing.
    ASSERT_NE(Platform::GameObject::Find("Board"), nullptr);
    EXPECT_EQ(PoolController::Instance(), controller);
    EXPECT_EQ(controller->CreatePool<Record>(), pool);
}

}  // namespace
