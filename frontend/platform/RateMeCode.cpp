/*
 * Drives one review prompt as a coroutine: make a client, request the flow, wait, launch it with
 * the info the request returned, then wait again. The order is fixed because the launch needs that
 * info. The outcome goes only to the log, and PerformShowRatePopup returns to its caller without
 * waiting for it.
 */
#include "frontend/platform/RateMeCode.h"

#include "engine/platform/Log.h"
#include "frontend/platform/DesktopReviewClient.h"

namespace velmora {

void RateMeCode::PerformShowRatePopup() {
    engine::Log::Info(SHOW_LOG);
    StartRoutine(RequestRate());
}

engine::Routine RateMeCode::RequestRate() {
    // The manager and both operations live in this frame of the routine until it ends.
    std::unique_ptr<ReviewClient> reviewManager =
        makeReviewManager ? makeReviewManager() : std::make_unique<DesktopReviewClient>();
    // A factory that is set may still return null; the routine then ends without a log line of its
    // own.
    if (!reviewManager) co_return;
    ReviewClient::OperationPtr requestFlowOperation = reviewManager->RequestReviewFlow();
    if (!requestFlowOperation) {
        engine::Log::Warning(NULL_LOG);
        co_return;
    }
    // The frame keeps the operation alive; the wait only looks at it.
    const ReviewClient::Operation* request = requestFlowOperation.get();
    co_await engine::WaitUntil{[request] { return request->IsDone; }};
    // Error starts out as NoError, so it means something only once IsDone is true.
    if (requestFlowOperation->Error != ReviewClient::ReviewErrorCode::NoError) {
        engine::Log::Warning(ERROR_LOG + ReviewClient::ErrorName(requestFlowOperation->Error));
        co_return;
    }
    // An operation can be done without an error and still hold no Result, and the launch below
    // dereferences it.
    if (!requestFlowOperation->Result) {
        engine::Log::Warning(NULL_LOG);
        co_return;
    }
    ReviewClient::OperationPtr launchFlowOperation = reviewManager->LaunchReviewFlow(*requestFlowOperation->Result);
    if (!launchFlowOperation) {
        engine::Log::Warning(NULL_LOG);
        co_return;
    }
    const ReviewClient::Operation* launch = launchFlowOperation.get();
    co_await engine::WaitUntil{[launch] { return launch->IsDone; }};
    if (launchFlowOperation->Error == ReviewClient::ReviewErrorCode::NoError) {
        engine::Log::Info(DONE_LOG);
    } else {
        engine::Log::Warning(ERROR_LOG + ReviewClient::ErrorName(launchFlowOperation->Error));
    }
}

}  // namespace velmora
