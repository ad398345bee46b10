#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// How a step of the in-app review ended.
enum class ReviewErrorCode {
    NoError = 0,
    ServiceUnavailable = -1,  // no review service on this device
    NetworkError = -2,        // the store cannot be reached
    InvalidRequest = -3,      // a launch without a flow requested, or while one is shown
};

// "NoError", "NetworkError", ...; "Unknown" for a value outside the table.
constexpr std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
    }
    return "Unknown";
}

// The platform's in-app review: request a review flow, then launch it. Each
// step reports its end once, possibly later, on the main thread. Whether the
// player rated is never told.
class IInAppReview {
public:
    using Done = std::function<void(ReviewErrorCode)>;

    virtual ~IInAppReview() = default;
    virtual void RequestReviewFlow(Done done) = 0;
    // Shows the flow obtained by the last successful request.
    virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace Platform
