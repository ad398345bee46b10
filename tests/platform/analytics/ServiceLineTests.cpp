/*
 * Checks the JSON line that each analytics service queues for a call, and how the services start,
 * fail to start and get installed. Most tests build the services over in-memory queues, call them
 * and read the lines back from the queue, while the on-disk test reads the files once the services
 * are gone. Time stamps change from run to run, so they are checked for shape and removed before
 * lines are compared. The installed services are shared by the whole process, so the test that
 * uses them clears them first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/EventLine.h"
#include "platform/analytics/FileEventQueue.h"
#include "platform/analytics/support/QueueTestSupport.h"

namespace {

using namespace Platform::Analytics;
using Json = nlohmann::ordered_json;

// "2024-05-01T12:00:00.123Z" in shape: digits where the pattern has 9.
bool IsTimestamp(const std::string& text) {
    const std::string pattern = "9999-99-99T99:99:99.999Z";
    // Equal lengths come first, so that one index is valid in both strings below.
    if (text.size() != pattern.size()) return false;
    // The cast matters because isdigit is undefined for negative char values.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i])
            return false;
    return true;
}

// The line without its time stamp, which is checked on its own.
std::string Untimed(const std::string& line) {
    // Json is the ordered variant, so dump() gives the keys in the order the line had them; plain
    // nlohmann::json sorts them and would hide a wrong order.
    Json json = Json::parse(line);
    EXPECT_TRUE(IsTimestamp(json["time"].get<std::string>())) << line;
    json.erase("time");
    return json.dump();
}

TEST(EventLine, TimeIsUtcToTheMillisecond) {
    using namespace std::chrono;
    EXPECT_EQ(UtcTimestamp(SystemTime(milliseconds(1500))), "1970-01-01T00:00:01.500Z");
    // A leap day in its last second, with 7 ms that must be padded to "007".
    EXPECT_EQ(UtcTimestamp(SystemTime(sys_days(year(2024) / 2 / 29).time_since_epoch() + hours(23) +
                                      minutes(59) + seconds(59) + milliseconds(7))),
              "2024-02-29T23:59:59.007Z");
}

TEST(EventLine, ParametersKeepTheirOrderAndTypes) {
    // The last value is a lone invalid byte; it comes out as U+FFFD, the bytes ef bf bd in the
    // expected line.
    const Parameter parameters[] = {{"Level", std::int64_t{17}},
                                    {"value", 0.25},
                                    {"source", std::string("Fail")},
                                    {"bad", std::string("\xff")}};
    const std::string line = NamedEventLine(std::chrono::system_clock::now(), "Name", parameters);
    EXPECT_EQ(Untimed(line),
              "{\"name\":\"Name\",\"params\":{\"Level\":17,\"value\":0.25,\"source\":\"Fail\",\"bad\":"
              "\"\xef\xbf\xbd\"}}");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // An event without parameters still writes an empty params object instead of leaving the key
    // out.
    EXPECT_EQ(Untimed(NamedEventLine({}, "Bare", {})), R"({"name":"Bare","params":{}})");
    const Parameter repeated[] = {{"a", std::int64_t{1}}, {"b", std::int64_t{2}}, {"a", std::int64_t{3}}};
    EXPECT_EQ(Untimed(NamedEventLine({}, "Again", repeated)), R"({"name":"Again","params":{"a":3,"b":2}})")
        << "written once, where it first came, with its last value";
}

TEST(ServiceLines, EachServiceWritesItsOwnShape) {
    auto services = AnalyticsServices::InMemory();
    const auto& queues = services->GetQueues();
    // The unchecked cast relies on InMemory() putting a MemoryEventQueue behind each service, so
    // this helper must not be used on other kinds of queue.
    auto lines = [&](const std::shared_ptr<IEventQueue>& queue) {
        std::vector<std::string> untimed;
        for (const auto& line : static_cast<MemoryEventQueue&>(*queue).Lines())
            untimed.push_back(Untimed(line));
        return untimed;
    };

    services->App().LogEvent("a");
    services->App().LogEvent("b", "Quantity", 3);
    services->App().SetAnalyticsCollectionEnabled(false);
    services->App().LogEvent("dropped while collection is off");
    EXPECT_EQ(lines(queues.app), (std::vector<std::string>{R"({"name":"a","params":{}})",
                                                           R"({"name":"b","params":{"Quantity":3}})"}));

    GameAnalyticsSdk& game = services->Game();
    EXPECT_TRUE(game.Initialize());
    game.AddProgressionEvent(ProgressionStatus::Fail, "Moves", "Chapter 3", "Level 5");
    game.AddDesignEvent("rate_us_no");
    game.AddDesignEvent("KeyPurchased", 5);
    // Integer fields stay integers and keep their order and letter case, whereas the single value
    // 5 above is written as 5.0.
    const GameAnalyticsSdk::Field fields[] = {{"chapter", 1}, {"level", 2}, {"Hint", 2}};
    game.AddDesignEvent("LevelCompleted_Classic", fields);
    EXPECT_EQ(
        lines(queues.game),
        (std::vector<std::string>{
            R"({"category":"progression","status":"Fail","progression":["Moves","Chapter 3","Level 5"]})",
            R"({"category":"design","id":"rate_us_no"})",
            R"({"category":"design","id":"KeyPurchased","value":5.0})",
            R"({"category":"design","id":"LevelCompleted_Classic","fields":{"chapter":1,"level":2,"Hint":2}})"}));

    // Starts as an error, so the check below passes only if the callback ran and cleared it.
    // Nothing is pumped here: with in-memory queues the callback has run by the time
    // InitializeAsync returns.
    std::error_code started = std::make_error_code(std::errc::io_error);
    services->Engine().InitializeAsync({"production", true}, [&](std::error_code error) { started = error; });
    // This call passes false and leaves no second appStart line.
    services->Engine().InitializeAsync({"production", false}, [](std::error_code) {});
    EXPECT_FALSE(started);
    EXPECT_EQ(lines(queues.engine),
              (std::vector<std::string>{R"({"name":"appStart","params":{"environment":"production"}})"}));

    bool done = false;
    EXPECT_FALSE(services->Social().IsInitialized());
    services->Social().Init([&] { done = true; });
    EXPECT_TRUE(done && services->Social().IsInitialized());
    services->Social().ActivateApp();
    EXPECT_EQ(lines(queues.social), (std::vector<std::string>{R"({"name":"activateApp","params":{}})"}));
}

TEST(ServiceLines, AServiceWhoseQueueCannotOpenNeverStarts) {
    // The queues report this error instead of opening, and each service passes the failure on in
    // its own way.
    auto services =
        AnalyticsServices::InMemory({.openError = std::make_error_code(std::errc::permission_denied)});
    // Starts at the opposite of the expected answer, so a callback that never ran would fail the
    // test.
    DependencyStatus status = DependencyStatus::Available;
    services->App().CheckAndFixDependenciesAsync([&](DependencyStatus answer) { status = answer; });
    EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
    EXPECT_FALSE(services->Game().Initialize());
    // Init has no error to hand over; a failed start shows only in the callback not being called.
    bool socialStarted = false;
    services->Social().Init([&] { socialStarted = true; });
    EXPECT_FALSE(socialStarted);
    // Starts as no error, so the check below proves that the callback ran and carried one.
    std::error_code engine;
    services->Engine().InitializeAsync({"production", true}, [&](std::error_code error) { engine = error; });
    EXPECT_TRUE(engine);
    EXPECT_TRUE(static_cast<MemoryEventQueue&>(*services->GetQueues().engine).Lines().empty());

    EXPECT_EQ(StatusFor({}), DependencyStatus::Available);
    // A read-only file system counts as a permission problem, although its error code is a
    // different one.
    EXPECT_EQ(StatusFor(std::make_error_code(std::errc::read_only_file_system)),
              DependencyStatus::UnavailablePermission);
    EXPECT_EQ(StatusFor(std::make_error_code(std::errc::not_a_directory)),
              DependencyStatus::UnavailableOther);
    EXPECT_STREQ(ToString(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST(AnalyticsServices, OnDiskKeepsEachServiceInItsFileAndRefusesOtherUrls) {
    AnalyticsTest::TempDir dir;
    Platform::LogCapture log;
    {
        // A refused URL costs a log line but not the local record: the events below still reach
        // their files.
        auto services = AnalyticsServices::OnDisk(dir.Path(), "ftp://example.org/events");
        EXPECT_TRUE(log.Contains("NUMORA_ANALYTICS_URL is not an http or https URL"));
        ASSERT_TRUE(services->Game().Initialize());
        services->Game().AddDesignEvent("x");
        bool ready = false;
        services->App().CheckAndFixDependenciesAsync(
            [&](DependencyStatus s) { ready = s == DependencyStatus::Available; });
        // On disk the answer may come only after Pump() has run, so the test pumps until it is
        // there or the time is up.
        ASSERT_TRUE(AnalyticsTest::Eventually([&] { services->Pump(); }, [&] { return ready; }));
        services->App().LogEvent("y");
    }
    // Read after the block has destroyed the services, not while they may still be writing.
    EXPECT_EQ(AnalyticsTest::Lines(AnalyticsTest::ReadFile(dir.Path() / "game.jsonl")).size(), 1u);
    EXPECT_EQ(AnalyticsTest::Lines(AnalyticsTest::ReadFile(dir.Path() / "app.jsonl")).size(), 1u);
}

TEST(AnalyticsServices, CurrentIsInMemoryUntilServicesAreInstalled) {
    // Clears whatever an earlier test in this process may have installed.
    AnalyticsServices::Install(nullptr);
    AnalyticsServices& fallback = AnalyticsServices::Current();
    // The cast gives null for another queue type, so a non-null result shows that the fallback
    // keeps events in memory.
    EXPECT_NE(dynamic_cast<MemoryEventQueue*>(fallback.GetQueues().app.get()), nullptr);
    {
        // Installed for the length of the block only; afterwards Current() is in memory again.
        ScopedAnalyticsServices scoped;
        EXPECT_EQ(&AnalyticsServices::Current(), &scoped.Services());
    }
    EXPECT_NE(dynamic_cast<MemoryEventQueue*>(AnalyticsServices::Current().GetQueues().app.get()), nullptr);
}

}  // namespace
