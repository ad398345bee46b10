/*
 * Runs the uploader against a real socket server on the loopback address and checks both what it
 * reports and what it puts on the wire. The servers pick a status through a callback and keep the
 * requests, so a test can read them back once Upload has returned. Upload also takes a cancel flag
 * by reference, and its result carries a delivered bit and a problem text.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/analytics/HttpBatchUploader.h"
#include "platform/analytics/support/LocalHttpServer.h"

namespace {

using Platform::Analytics::HttpBatchUploader;
using TestSupport::LocalHttpServer;

TEST(HttpBatchUploader, OnlyATwoHundredAnswerDelivers) {
    struct Case {
        int status;
        bool delivered;
        std::string problem;
    };
    const Case cases[] = {{200, true, ""},
                          {204, true, ""},
                          {503, false, "HTTP 503"},
                          {400, false, "HTTP 400"},
                          {301, false, "HTTP 301"}};  // 301: not followed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The answer refers to c, so the server has to live inside the loop body and end before
        // the next case.
        LocalHttpServer server([&](const LocalHttpServer::Request&, std::size_t) { return c.status; });
        HttpBatchUploader uploader(server.Url());
        const std::atomic<bool> cancelled{false};
        const auto result = uploader.Upload("app", "{\"a\":1}\n", cancelled);
        EXPECT_EQ(result.delivered, c.delivered);
        EXPECT_EQ(result.problem, c.problem);
    }
}

TEST(HttpBatchUploader, PostsTheLinesAsTheyAreAndNamesTheQueue) {
    LocalHttpServer server([](const LocalHttpServer::Request&, std::size_t) { return 200; });
    HttpBatchUploader uploader(server.Url());
    const std::atomic<bool> cancelled{false};
    // Two lines, the second with an escape spelled out as six ASCII characters, so trimming or
    // re-encoding the text would show in the comparison.
    const std::string body = "{\"a\":1}\n{\"b\":\"\\u00e9\"}\n";
    ASSERT_TRUE(uploader.Upload("game", body, cancelled).delivered);
    ASSERT_TRUE(uploader.Upload("game", body, cancelled).delivered) << "the handle is used again";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].Header("content-type"), "application/x-ndjson");
    EXPECT_EQ(requests[0].Header("x-analytics-queue"), "game");
    // Header gives an empty string for a missing name, so this holds when no Expect header was
    // sent.
    EXPECT_EQ(requests[0].Header("expect"), "");
}

TEST(HttpBatchUploader, NoServerOrACancelledUploadDeliversNothing) {
    std::string url;
    {
        // The block ends the server but keeps its address, so the upload below goes to a port
        // where it no longer listens.
        LocalHttpServer gone([](const LocalHttpServer::Request&, std::size_t) { return 200; });
        url = gone.Url();
    }
    HttpBatchUploader uploader(url);
    std::atomic<bool> cancelled{false};
    auto result = uploader.Upload("app", "{}\n", cancelled);
    EXPECT_FALSE(result.delivered);
    EXPECT_FALSE(result.problem.empty());

    LocalHttpServer server([](const LocalHttpServer::Request&, std::size_t) { return 200; });
    HttpBatchUploader closing(server.Url());
    // This server would answer 200, so only the flag can explain why nothing is delivered.
    cancelled = true;
    result = closing.Upload("app", "{}\n", cancelled);
    EXPECT_FALSE(result.delivered);
}

TEST(HttpBatchUploader, TakesOnlyHttpAndHttpsUrls) {
    for (const char* url : {"http://127.0.0.1:8080/e", "HTTPS://example.org", "https://x"})
        EXPECT_TRUE(HttpBatchUploader::IsHttpUrl(url)) << url;
    for (const char* url : {"", "ftp://example.org", "file:///tmp/x", "example.org", "http:/x", "httpx://y"})
        EXPECT_FALSE(HttpBatchUploader::IsHttpUrl(url)) << url;
}

}  // namespace
