#pragma once
// The store's in-app review prompt: a request for the review flow, then its launch. Each step is
// an operation that completes later (checked once a frame). A machine without a store uses
// DesktopReviewClient, whose request fails at once.
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class ReviewClient {
public:
    enum class ReviewErrorCode { NoError, PlayStoreNotFound, NoActiveNetwork, ErrorRequestingFlow, ErrorLaunchingFlow };

    // What the request hands to the launch.
    struct ReviewInfo {
        int64_t token = 0;
    };

    struct Operation {
        bool IsDone = false;
        ReviewErrorCode Error = ReviewErrorCode::NoError;
        // Set on a request that succeeded.
        std::optional<ReviewInfo> Result;
    };
    using OperationPtr = std::shared_ptr<Operation>;

    virtual ~ReviewClient() = default;
    // nullptr stands for a store that could not start the request at all.
    virtual OperationPtr RequestReviewFlow() = 0;
    virtual OperationPtr LaunchReviewFlow(const ReviewInfo& info) = 0;

    static std::string ErrorName(ReviewErrorCode error);
};

}  // namespace velmora
