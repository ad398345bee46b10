#include <gtest/gtest.h>

#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/ads/IAdMediation.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ui/UiRoot.h"

namespace {

// The main scene with the test ad network, so every layer is built.
TEST(LayerOrder, TheForcedUpdateLiesAboveEveryOtherLayerTheFullScreenAdsIncluded) {
    Platform::Ads::TestAdNetwork network;
    Platform::Ads::ScopedAdMediation installed(&network);
    AssemblyTest::MainSceneRig rig;
    rig.Load();
    ASSERT_TRUE(Platform::GameObject::Find("AdLayer")) << "the ads are built";

    const Platform::UiRoot* forceUpdate = nullptr;
    for (const Platform::UiRoot* root : Platform::UiRoot::ActiveRoots())
        if (root->gameObject().Name() == "ForceUpdateLayer") forceUpdate = root;
    ASSERT_NE(forceUpdate, nullptr);
    // Strictly above: equal orders would draw by when each became active.
    for (const Platform::UiRoot* root : Platform::UiRoot::ActiveRoots()) {
        if (root == forceUpdate) continue;
        EXPECT_LT(root->SortOrder(), forceUpdate->SortOrder()) << root->gameObject().Name();
    }
}

}  // namespace
