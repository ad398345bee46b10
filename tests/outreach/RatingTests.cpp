/*
 * Checks when the player is asked whether they like the game, what yes and no lead to, and how a
 * review runs and ends. A passed level makes the question's popup show through the queue; no only
 * closes it, while yes also stores the answer and starts the review, first its request step and
 * then its launch. The controller tests use a ScriptedReview for those two steps, and the dialog
 * tests call the same steps on the real dialog. Components are wired before StartScene wakes the
 * services object.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OutreachRig.h"
#include "outreach/DoYouLikePopupBehaviour.h"
#include "outreach/RateUsController.h"
#include "outreach/RatingDialogBehaviour.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace {

using namespace OutreachTest;
using Game::Behaviours::DoYouLikePopupBehaviour;
using Game::Behaviours::RatingDialogBehaviour;
using Game::Controllers::RateUsController;
using Platform::PlayerPrefs;
using Platform::ReviewErrorCode;

// The rating state, the question with its popup and two buttons, and a
// scripted review service.
struct Question {
    // Build this after the rig and before StartScene, while the services object is inactive, so
    // the question wakes with its popup, buttons and level controller already set.
    explicit Question(OutreachRig& rig) {
        rateUs = rig.services->AddComponent<RateUsController>();
        review = rig.services->AddComponent<ScriptedReview>();
        rateUs->_review = review;
        popup = rig.Popup("DoYouLikePopup");
        yes = GameObject::Create("Yes", &popup->gameObject())->AddComponent<Platform::Button>();
        no = GameObject::Create("No", &popup->gameObject())->AddComponent<Platform::Button>();
        question = rig.services->AddComponent<DoYouLikePopupBehaviour>();
        question->_popup = popup;
        question->_yesButton = yes;
        question->_noButton = no;
        question->_levelController = rig.controller;
    }
    bool Shown() const { return popup->gameObject().ActiveSelf(); }

    RateUsController* rateUs = nullptr;
    ScriptedReview* review = nullptr;
    Game::Behaviours::PanelBehaviour* popup = nullptr;
    Platform::Button* yes = nullptr;
    Platform::Button* no = nullptr;
    DoYouLikePopupBehaviour* question = nullptr;
    std::vector<bool> answers;
    // Declared after answers and so destroyed before it: the callback must not outlive the vector
    // it fills. It also holds this, so a Question has to stay where it was built.
    Platform::ScopedConnection answered =
        DoYouLikePopupBehaviour::Answered.Subscribe([this](bool liked) { answers.push_back(liked); });
};

TEST(DoYouLike, AskedAtTheRatingLevelOfAnOddChapter) {
    struct Case {
        int chapter;
        int level;
        std::optional<int> rateUsLevel;  // none: the code default, 5
        bool asked;
    };
    // The question needs both an odd chapter and the exact rating level. With the level set to 3,
    // 3-3 asks, 3-5 no longer does because the default of 5 is replaced, and 4-3 fails on its even
    // chapter.
    const Case table[] = {
        {1, 5, {}, true},  {2, 5, {}, false}, {3, 5, {}, true}, {1, 4, {}, false},
        {1, 6, {}, false}, {3, 3, 3, true},   {3, 5, 3, false}, {4, 3, 3, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message()
                     << c.chapter << "-" << c.level << " rating level " << c.rateUsLevel.value_or(5));
        OutreachRig rig;
        // Written before the scene starts, so the stored level is there when the components wake.
        // Rows without a value leave the key alone and so test the default.
        if (c.rateUsLevel) PlayerPrefs::SetInt("RateUsLevel", *c.rateUsLevel);
        Question q(rig);
        rig.StartScene();
        rig.CompleteLevel(c.chapter, c.level);
        EXPECT_EQ(q.Shown(), c.asked);
        // The queue has to agree with the popup itself: it names the panel as active only when the
        // question was asked.
        EXPECT_EQ(rig.queue->ActivePopup(), c.asked ? "DoYouLikePopup" : "");
    }
}

TEST(DoYouLike, NoComesBackAtTheNextRatingLevelAndYesEndsTheQuestionForGood) {
    OutreachRig rig;
    Question q(rig);
    rig.StartScene();

    rig.CompleteLevel(1, 5);
    ASSERT_TRUE(q.Shown());
    q.no->Press();
    EXPECT_FALSE(q.Shown());
    EXPECT_EQ(q.answers, std::vector<bool>{false});
    // No stores nothing, which is why the question can come back; only yes writes the key.
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsController::kCanShowRateUsKey, -1), -1);
    q.no->Press();
    EXPECT_EQ(q.answers.size(), 1u) << "a closed question takes no answer";

    rig.CompleteLevel(1, 5);  // a replay counts
    EXPECT_TRUE(q.Shown());
    q.no->Press();
    rig.CompleteLevel(3, 5);
    ASSERT_TRUE(q.Shown());
    q.yes->Press();
    // The review goes on over the following frames after the press, so its two steps are checked
    // only once these have run.
    rig.h.Frames(3);
    EXPECT_FALSE(q.Shown());
    EXPECT_EQ(q.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsController::kCanShowRateUsKey, -1), 0);
    EXPECT_FALSE(q.rateUs->CanShowRateUs());
    EXPECT_EQ(q.review->steps, (std::vector<std::string>{"request", "launch"}));

    // A further odd chapter and a replay both meet the rating level, yet the stored 0 keeps the
    // question away and the count of answers stays at three.
    rig.CompleteLevel(5, 5);
    rig.CompleteLevel(1, 5);
    EXPECT_FALSE(q.Shown());
    EXPECT_EQ(q.answers.size(), 3u);
}

TEST(DoYouLike, ALaterRunOfAPlayerWhoSaidYesNeverAsks) {
    OutreachRig rig;
    // Stands for the yes of an earlier run, so it has to be stored before the scene wakes the
    // controller.
    PlayerPrefs::SetInt(RateUsController::kCanShowRateUsKey, 0);
    Question q(rig);
    rig.StartScene();
    rig.CompleteLevel(1, 5);
    EXPECT_FALSE(q.Shown());
}

TEST(RateUs, EachFailingStepOfTheReviewIsLoggedAndEndsIt) {
    struct Case {
        bool service;
        ReviewErrorCode request;
        ReviewErrorCode launch;
        std::vector<std::string> steps;
        const char* line;  // null: no error line
    };
    // A failure ends the review at its own step: a refused request leaves only "request" in the
    // steps, while a refused launch leaves both. Whichever step fails, there is one error line,
    // and the last row has none.
    const Case table[] = {
        {false,
         ReviewErrorCode::NoError,
         ReviewErrorCode::NoError,
         {},
         "Review Request error: ServiceUnavailable"},
        {true,
         ReviewErrorCode::NetworkError,
         ReviewErrorCode::NoError,
         {"request"},
         "Review Request error: NetworkError"},
        {true,
         ReviewErrorCode::NoError,
         ReviewErrorCode::InvalidRequest,
         {"request", "launch"},
         "Review Launch error: InvalidRequest"},
        {true, ReviewErrorCode::NoError, ReviewErrorCode::NoError, {"request", "launch"}, nullptr},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.line ? c.line : "no error");
        OutreachRig rig;
        auto* rateUs = rig.services->AddComponent<RateUsController>();
        auto* review = rig.services->AddComponent<ScriptedReview>();
        review->requestCode = c.request;
        review->launchCode = c.launch;
        // The scripted review is created in every case so that its steps can be read, but it is
        // connected only when the case has a service. Unconnected, its steps stay empty and the
        // controller reports ServiceUnavailable.
        if (c.service) rateUs->_review = review;
        rig.StartScene();
        ASSERT_TRUE(rateUs->CanShowRateUs());
        Platform::LogCapture log;
        rateUs->ShowRateUs();
        rig.h.Frames(4);
        EXPECT_EQ(review->steps, c.steps);
        // The prefix matches both the request and the launch error, so a count of one also rules
        // out a second error from the other step.
        EXPECT_EQ(log.Count("Review "), c.line ? 1u : 0u);
        EXPECT_TRUE(!c.line || log.Contains(c.line));
        // Answered whatever the review did.
        EXPECT_FALSE(rateUs->CanShowRateUs());
        EXPECT_EQ(PlayerPrefs::GetInt(RateUsController::kCanShowRateUsKey, -1), 0);
    }
}

TEST(RateUs, TheLaunchWaitsForTheRequestToEnd) {
    OutreachRig rig;
    auto* rateUs = rig.services->AddComponent<RateUsController>();
    auto* review = rig.services->AddComponent<ScriptedReview>();
    // Makes the scripted review keep the callback until Finish, so the request stays open across
    // frames.
    review->later = true;
    rateUs->_review = review;
    rig.StartScene();
    rateUs->ShowRateUs();
    // Five frames would be ample for a launch that did not wait; the steps must still hold the
    // request alone.
    rig.h.Frames(5);
    EXPECT_EQ(review->steps, std::vector<std::string>{"request"});
    review->Finish(ReviewErrorCode::NoError);
    rig.h.Frames(2);
    EXPECT_EQ(review->steps, (std::vector<std::string>{"request", "launch"}));
}

// Drives the real dialog through its two review steps. The dialog starts hidden and shows only
// through a launch, so Open() tells whether a flow is on screen.
class RatingDialogTest : public ::testing::Test {
protected:
    RatingDialogTest() {
        GameObject* root = GameObject::Create("RatingDialog");
        root->SetActive(false);
        dialog = root->AddComponent<RatingDialogBehaviour>();
        for (int i = 1; i <= 5; ++i) {
            stars.push_back(
                GameObject::Create("RatingStar" + std::to_string(i), root)->AddComponent<Platform::Button>());
            // The order matters: the button for star n sits at index n - 1, here and in stars, so
            // a press on stars[3] gives 4 stars.
            dialog->_starButtons.emplace_back(stars.back());
        }
        notNow = GameObject::Create("RatingNotNowButton", root)->AddComponent<Platform::Button>();
        dialog->_notNowButton = notNow;
        // Created without the dialog as its parent, so the thanks can stay on screen after the
        // dialog has closed.
        GameObject* note = GameObject::Create("RatingThanks");
        note->SetActive(false);
        thanks = note->AddComponent<Game::Behaviours::RatingThanksBehaviour>();
        for (int i = 1; i <= 5; ++i) thanks->_litStars.emplace_back(GameObject::Create("Lit", note));
        dialog->_thanks = thanks;
        rig.StartScene();
    }
    // One step; its end, or none yet.
    std::optional<ReviewErrorCode> Request() {
        std::optional<ReviewErrorCode> end;
        dialog->RequestReviewFlow([&end](ReviewErrorCode code) { end = code; });
        return end;
    }
    bool Open() const { return dialog->gameObject().ActiveSelf(); }

    // Before the scene: a flow still shown ends as the scene goes.
    std::vector<ReviewErrorCode> launchEnds;
    OutreachRig rig;
    RatingDialogBehaviour* dialog = nullptr;
    std::vector<Platform::Button*> stars;
    Platform::Button* notNow = nullptr;
    Game::Behaviours::RatingThanksBehaviour* thanks = nullptr;
    // Counts the stars by their own active flags, so it gives the number lit and does not check
    // which ones they are.
    int LitStars() const {
        int lit = 0;
        for (const auto& star : thanks->_litStars) lit += star->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // Adds to a list instead of setting one value, so a flow that ended twice would show as two
    // entries.
    Platform::IInAppReview::Done RecordLaunch() {
        return [this](ReviewErrorCode code) { launchEnds.push_back(code); };
    }
};

TEST_F(RatingDialogTest, AFlowIsRequestedOnlyOnlineAndLaunchedOnlyOnceRequested) {
    // Nothing was requested yet, so the launch ends at once with InvalidRequest and the dialog
    // stays hidden.
    dialog->LaunchReviewFlow(RecordLaunch());
    EXPECT_EQ(launchEnds, std::vector<ReviewErrorCode>{ReviewErrorCode::InvalidRequest});
    EXPECT_FALSE(Open());

    OutreachRig::SetOnline(false);
    EXPECT_EQ(Request(), ReviewErrorCode::NetworkError);
    // A request that failed offline gives no right to launch either.
    dialog->LaunchReviewFlow(RecordLaunch());
    EXPECT_EQ(launchEnds.back(), ReviewErrorCode::InvalidRequest);
    EXPECT_FALSE(Open());

    OutreachRig::SetOnline(true);
    EXPECT_EQ(Request(), ReviewErrorCode::NoError);
    launchEnds.clear();
    dialog->LaunchReviewFlow(RecordLaunch());
    EXPECT_TRUE(Open());
    EXPECT_TRUE(launchEnds.empty()) << "the flow lasts while the dialog shows";
    // The first launch used up the request, so this one is refused at once. The single entry in
    // the list is its refusal; the first flow has not ended.
    dialog->LaunchReviewFlow(RecordLaunch());
    EXPECT_EQ(launchEnds, std::vector<ReviewErrorCode>{ReviewErrorCode::InvalidRequest});
}

TEST_F(RatingDialogTest, AnAnswerIsLoggedEndsTheFlowAndClosesTheDialog) {
    struct Case {
        int star;  // 0: Not now
        const char* line;
    };
    for (const Case c :
         {Case{4, "Review: 4 of 5 stars"}, Case{1, "Review: 1 of 5 stars"}, Case{0, "Review: not now"}}) {
        SCOPED_TRACE(c.line);
        launchEnds.clear();
        // Each launch uses up its request, so every pass through the loop has to make a new one.
        ASSERT_EQ(Request(), ReviewErrorCode::NoError);
        dialog->LaunchReviewFlow(RecordLaunch());
        ASSERT_TRUE(Open());
        Platform::LogCapture log;
        // Star 4 is stars[3]; 0 is no star and picks the Not now button.
        Platform::Button* answer = c.star > 0 ? stars[static_cast<size_t>(c.star - 1)] : notNow;
        answer->Press();
        // The second press comes after the dialog has closed and must add neither a log line nor a
        // second end to the flow.
        answer->Press();
        EXPECT_EQ(log.Count("Review: "), 1u);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(launchEnds, std::vector<ReviewErrorCode>{ReviewErrorCode::NoError});
        EXPECT_FALSE(Open());
    }
}

TEST_F(RatingDialogTest, ARatingIsThankedWithTheStarsGivenForAMomentAndNotNowIsNot) {
    // Not now comes last, after two ratings have shown the note, so a note left over or shown
    // again by mistake would be noticed.
    for (int star : {3, 5, 0}) {
        ASSERT_EQ(Request(), ReviewErrorCode::NoError);
        dialog->LaunchReviewFlow(RecordLaunch());
        (star > 0 ? stars[static_cast<size_t>(star - 1)] : notNow)->Press();
        rig.h.Frames(1);
        EXPECT_EQ(thanks->gameObject().ActiveSelf(), star > 0) << star;
        if (star == 0) continue;
        EXPECT_EQ(LitStars(), star);
        // The note must last through the first step of 1.0 and be gone after the second, so a
        // change to its display time has to stay between these two.
        rig.h.Advance(1.0);
        EXPECT_TRUE(thanks->gameObject().ActiveSelf()) << "long enough to read";
        rig.h.Advance(1.0);
        EXPECT_FALSE(thanks->gameObject().ActiveSelf()) << "then it goes by itself";
    }
}

}  // namespace
