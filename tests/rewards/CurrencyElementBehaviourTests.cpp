/*
 * Checks a counter that shows the coin balance: at once when it becomes active, and by counting
 * when the balance changes while it is active. The fixture puts the counter and its text on one
 * object over a record holding 120 coins. Tests change the balance through the record alone, step
 * frames, and compare the counter's number or text with the new balance.
 */
#include "rewards/CurrencyElementBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "rewards/support/LevelScene.h"

using Game::Behaviours::CurrencyElementBehaviour;

namespace {

class CoinCounterTest : public testing::Test {
protected:
    CoinCounterTest() {
        _env.Data().SetCoin(120);
        Platform::GameObject* go = Platform::GameObject::Create("Coins");
        // Kept inactive until _text is assigned, because activation already writes the balance
        // into it.
        go->SetActive(false);
        _text = go->AddComponent<Platform::Text>();
        _counter = go->AddComponent<CurrencyElementBehaviour>();
        _counter->_text = _text;
        go->SetActive(true);
    }
    void SetCoin(int v) { _env.Data().SetCoin(v); }
    int Shown() const { return _counter->CurrentNumber(); }
    // Numbers on screen frame by frame until the count ends (or `limit` seconds pass).
    std::vector<int> CountFor(double limit) {
        std::vector<int> seen;
        // Yields nothing when no count is running. The limit keeps a count that does not end from
        // hanging the test.
        for (double t = 0; t < limit && _counter->IsCounting(); t += _env.harness.frameSeconds) {
            // The number is read after the frame, so the last entry is the one shown when the
            // count ended.
            _env.Frames(1);
            seen.push_back(Shown());
        }
        return seen;
    }

    TestSupport::EngineWithRecord _env;
    Platform::Text* _text = nullptr;
    CurrencyElementBehaviour* _counter = nullptr;
};

TEST_F(CoinCounterTest, ShowsTheBalanceAtOnceWhenItBecomesActive) {
    EXPECT_EQ(Shown(), 120);
    EXPECT_EQ(_text->GetText(), "120");
    EXPECT_FALSE(_counter->IsCounting());
}

TEST_F(CoinCounterTest, CountsUpForTheIncreaseDurationAndDownForTheDecreaseOne) {
    struct Case {
        int from, to;
        double duration;
    };
    for (const Case c : {Case{120, 250, 1.0}, Case{250, 200, 0.5}}) {
        SetCoin(c.from);
        _counter->UpdateView(true);
        SetCoin(c.to);
        ASSERT_TRUE(_counter->IsCounting());
        // The extra 0.2 seconds leave room for the starting frame, so the count ends by itself
        // before the limit.
        const std::vector<int> seen = CountFor(c.duration + 0.2);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.to);
        EXPECT_EQ(_text->GetText(), std::to_string(c.to));
        // One frame to start, then the duration; the ease is out-cubic, fast first.
        const double frames = static_cast<double>(seen.size());
        EXPECT_NEAR(frames * _env.harness.frameSeconds, c.duration, 2.5 * _env.harness.frameSeconds)
            << c.from;
        // Out-cubic at a quarter of the time gives 1 - 0.75^3, about 0.58 of the way: some 75 of
        // the 130 coins from 120 to 250, more than half.
        const int quarter = seen[seen.size() / 4];
        EXPECT_GT(std::abs(quarter - c.from), std::abs(c.to - c.from) / 2) << "eases out";
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_TRUE(c.to > c.from ? seen[i] >= seen[i - 1] : seen[i] <= seen[i - 1]);
    }
}

TEST_F(CoinCounterTest, WithReducedMotionTheNewBalanceShowsOnTheNextFrame) {
    Platform::TweenManager::SetReducedMotion(true);
    SetCoin(250);
    _env.Frames(1);
    // Set through a static call, so it is switched back here and does not carry over to later
    // tests.
    Platform::TweenManager::SetReducedMotion(false);
    EXPECT_FALSE(_counter->IsCounting());
    EXPECT_EQ(_text->GetText(), "250");
}

TEST_F(CoinCounterTest, EveryStepIsRoundedUp) {
    SetCoin(0);
    // Puts 0 on screen at once; otherwise the count down from 120 would still be running when the
    // balance becomes 1.
    _counter->UpdateView(true);
    SetCoin(1);
    _env.Frames(3);
    ASSERT_TRUE(_counter->IsCounting());
    EXPECT_EQ(Shown(), 1);  // any progress up rounds to the new value
    SetCoin(0);
    // At progress p the number is 1 - p, which rounds up to 1 until p reaches 1.
    _env.Frames(10);
    ASSERT_TRUE(_counter->IsCounting());
    EXPECT_EQ(Shown(), 1);  // down, it holds until the very end
    CountFor(1.0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CoinCounterTest, AChangeDuringACountStartsFromTheNumberOnScreen) {
    SetCoin(250);
    // At 0.3 of the one-second rise the ease is about 0.66 along, so roughly 205 is on screen,
    // clear of both ends.
    _env.Advance(0.3);
    const int midway = Shown();
    ASSERT_GT(midway, 120);
    ASSERT_LT(midway, 250);
    SetCoin(300);
    _env.Frames(1);
    EXPECT_GE(Shown(), midway);
    EXPECT_LT(Shown(), 300);
    CountFor(1.5);
    EXPECT_EQ(Shown(), 300);
}

TEST_F(CoinCounterTest, CountsOnWhileTheGameIsFrozen) {
    // With game time stopped, the count can finish only on unscaled time. CountFor adds up frame
    // lengths itself, so its limit still works.
    Platform::Time::SetTimeScale(0.0f);
    SetCoin(121);
    CountFor(1.5);
    EXPECT_EQ(Shown(), 121);
}

TEST_F(CoinCounterTest, ReactivatingAtTheShownValueChangesNothing) {
    // A marker text: a rewrite of the balance would replace it with 120.
    _text->SetText("kept");
    _counter->gameObject().SetActive(false);
    _counter->gameObject().SetActive(true);
    EXPECT_EQ(_text->GetText(), "kept");
    EXPECT_FALSE(_counter->IsCounting());
    // A change while inactive is caught up at once on activation.
    _counter->gameObject().SetActive(false);
    SetCoin(1500);
    _counter->gameObject().SetActive(true);
    EXPECT_FALSE(_counter->IsCounting());
    EXPECT_EQ(_text->GetText(), "1.5K");
}

TEST_F(CoinCounterTest, AnUnknownStatIsReportedAndLeftAlone) {
    Platform::LogCapture log;
    Platform::GameObject* go = Platform::GameObject::Create("Other");
    go->SetActive(false);
    auto* counter = go->AddComponent<CurrencyElementBehaviour>();
    // Set before activation, which is when the counter looks the stat up and writes the log line.
    counter->_currencyStatKey = "NoSuchStat";
    go->SetActive(true);
    EXPECT_TRUE(log.Contains("The counter's stat NoSuchStat is not an int stat"));
    EXPECT_EQ(counter->CurrentNumber(), 0);
}

}  // namespace
