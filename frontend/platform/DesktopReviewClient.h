#pragma once
// The review prompt where there is no store: every request fails at once as "PlayStoreNotFound".
#include "frontend/platform/ReviewClient.h"

namespace velmora {

class DesktopReviewClient : public ReviewClient {
public:
    OperationPtr RequestReviewFlow() override { return Failed(ReviewErrorCode::PlayStoreNotFound); }
    OperationPtr LaunchReviewFlow(const ReviewInfo&) override { return Failed(ReviewErrorCode::PlayStoreNotFound); }

private:
    static OperationPtr Failed(ReviewErrorCode error) {
        auto operation = std::make_shared<Operation>();
        operation->IsDone = true;
        operation->Error = error;
        return operation;
    }
};

}  // namespace velmora
