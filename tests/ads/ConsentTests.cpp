/*
 * Runs the consent flow on a test engine and checks which consent users start, in what order and
 * with which answer. Flow builds the objects under a switched-off root, fills in their fields and
 * then switches the root on; after that a test moves time on and presses the buttons. The noting
 * users write to the Flow's own list through a pointer, so a Flow must stay where it was built
 * while they can still run. The last test uses the real SDK initializer and the test network
 * instead.
 */
#include <gtest/gtest.h>

#include "ads/AdSdkInitializer.h"
#include "ads/ConsentFlowController.h"
#include "ads/ConsentPopupBehaviour.h"
#include "ads/PreAttPromptPopup.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "rewards/support/LevelScene.h"

namespace {

using Korvanta::Ad::ConsentFlowController;
using Platform::GameObject;

// A consent user that notes each run as "name:consent".
class NotingUser : public Korvanta::Ad::ConsentUserBase {
public:
    // Must be set before the flow runs the user, since Run uses it unchecked.
    std::vector<std::string>* runs = nullptr;
    void Run(bool consent) override { runs->push_back(gameObject().Name() + (consent ? ":yes" : ":no")); }
};

// A consent flow with two users, and, when asked, the question and its word before.
struct Flow {
    ConsentFlowController* flow = nullptr;
    Game::Behaviours::PreAttPromptPopup* word = nullptr;
    Game::Behaviours::ConsentPopupBehaviour* question = nullptr;
    Platform::Button* proceed = nullptr;
    Platform::Button* accept = nullptr;
    Platform::Button* decline = nullptr;
    std::vector<std::string> runs;

    explicit Flow(bool asks) {
        GameObject* root = GameObject::Create("Ads");
        root->SetActive(false);
        flow = GameObject::Create("ConsentFlowController", root)->AddComponent<ConsentFlowController>();
        // The users are listed in the order they are created, and the tests expect them to run in
        // that order. The object's name becomes the first half of the noted line, as in
        // "AdController:yes".
        for (const char* name : {"AdSdkInitializer", "AdController"}) {
            auto* user = GameObject::Create(name, root)->AddComponent<NotingUser>();
            user->runs = &runs;
            flow->_consentUsers.emplace_back(user);
        }
        if (asks) {
            // Both popups are switched off on their own objects too, so switching on the root
            // leaves them hidden until the flow shows them.
            GameObject* wordObject = GameObject::Create("PrePromptPopup", root);
            wordObject->SetActive(false);
            word = wordObject->AddComponent<Game::Behaviours::PreAttPromptPopup>();
            word->_container = wordObject;
            proceed = TestSupport::MakeButton("PrePromptContinueButton", wordObject);
            word->_button = proceed;
            GameObject* questionObject = GameObject::Create("ConsentPopup", root);
            questionObject->SetActive(false);
            question = questionObject->AddComponent<Game::Behaviours::ConsentPopupBehaviour>();
            accept = TestSupport::MakeButton("ConsentAcceptButton", questionObject);
            decline = TestSupport::MakeButton("ConsentDeclineButton", questionObject);
            question->_acceptButton = accept;
            question->_declineButton = decline;
            flow->_preAttPopup = word;
            flow->_consentPrompt = question;
        }
        root->SetActive(true);
    }
    bool Shown(const Platform::Component* c) const { return c->gameObject().ActiveSelf(); }
};

TEST(ConsentFlow, WithNoQuestionToAskEveryUserRunsAtOnceInOrderWithConsent) {
    TestSupport::EngineWithRecord scene;
    Platform::LogCapture log;
    Flow f(false);
    scene.Frames(1);
    EXPECT_EQ(f.runs, (std::vector<std::string>{"AdSdkInitializer:yes", "AdController:yes"}));
    EXPECT_TRUE(log.Contains("<color=yellow>Not an iOS platform UpdateUserConsent directly</color>"));
    EXPECT_TRUE(log.Contains("<color=yellow>Calling ConsentUser Run: AdSdkInitializer</color>"));
}

TEST(ConsentFlow, TheQuestionComesOnceAfterItsWordAndItsAnswerIsKeptForLaterRuns) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        const std::string consent = accepted ? ":yes" : ":no";
        // The store outlives the inner scene and is the one thing shared by the two runs, so it
        // alone can carry the answer over.
        auto store = std::make_shared<Platform::MemoryPreferenceStore>();
        {
            TestSupport::EngineWithRecord scene(store);
            Flow f(true);
            scene.Frames(1);
            // The two steps close in on the delay: the word is still hidden at about 0.9 seconds
            // and must be up by about 1.1.
            scene.Advance(0.9);
            EXPECT_FALSE(f.Shown(f.word)) << "after the delay";
            scene.Advance(0.2);
            ASSERT_TRUE(f.Shown(f.word));
            f.proceed->Press();
            // The second press stands for an impatient double tap; the checks after it still
            // expect one hidden word and one question.
            f.proceed->Press();
            scene.Advance(0.1);
            EXPECT_FALSE(f.Shown(f.question));
            scene.Advance(0.2);
            EXPECT_FALSE(f.Shown(f.word)) << "the question takes its place";
            ASSERT_TRUE(f.Shown(f.question));
            EXPECT_TRUE(f.runs.empty()) << "nothing starts before the answer";
            (accepted ? f.accept : f.decline)->Press();
            scene.Frames(2);
            EXPECT_FALSE(f.Shown(f.question));
            EXPECT_EQ(f.runs,
                      (std::vector<std::string>{"AdSdkInitializer" + consent, "AdController" + consent}));
            // The question is marked as asked whichever way it was answered. The consent is read
            // with a default of -1, so a kept refusal (0) can be told from no kept answer.
            EXPECT_EQ(store->GetInt("AttRequestAsked", 0), 1);
            EXPECT_EQ(store->GetInt("AdConsent", -1), accepted ? 1 : 0);
        }
        TestSupport::EngineWithRecord later(store);
        Flow f(true);
        later.Frames(1);
        // Two seconds is longer than both waits of the first run together (about 1.4), so a
        // question asked again would show by now.
        later.Advance(2.0);
        EXPECT_FALSE(f.Shown(f.word));
        EXPECT_FALSE(f.Shown(f.question));
        EXPECT_EQ(f.runs, (std::vector<std::string>{"AdSdkInitializer" + consent, "AdController" + consent}));
    }
}

TEST(ConsentFlow, TheSdkStartsWithTheGamesKeyAndTheConsentGiven) {
    TestSupport::EngineWithRecord scene;
    Platform::Ads::TestAdNetwork network;
    Platform::Ads::ScopedAdMediation installed(&network);
    auto* sdk = GameObject::Create("AdSdkInitializer")->AddComponent<Korvanta::Ad::AdSdkInitializer>();
    // Set to the opposite first, so the refusal checked below can only come from Run.
    network.SetHasUserConsent(true);
    sdk->Run(false);
    EXPECT_FALSE(network.HasUserConsent());
    EXPECT_EQ(network.SdkKey(), Korvanta::Ad::AdSdkInitializer::kSdkKey);
    // The network answers after its latency, so the start is complete only once that time has
    // passed.
    scene.Advance(network.Options().latency + 0.1);
    EXPECT_TRUE(network.IsInitialized());
}

}  // namespace
