#include "services/ReviewClient.h"

#include <memory>

using engine::StoreReview;

// Arguments are taken by value: they live in the routine's frame across its waits.
engine::Routine ReviewClient::RequestPlayReviewInfo(OnReviewInfo onCompleted) {
    std::shared_ptr<engine::ReviewOperation> request = StoreReview::RequestReviewFlow();
    while (!request->isDone()) co_await engine::NextFrame();
    if (request->error() != engine::ReviewErrorCode::NoError) co_return;
    if (onCompleted) onCompleted(request->result());
}

engine::Routine ReviewClient::Review(engine::ReviewInfo info) {
    std::shared_ptr<engine::ReviewOperation> launch = StoreReview::LaunchReviewFlow(info);
    while (!launch->isDone()) co_await engine::NextFrame();
}
