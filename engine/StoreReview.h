#pragma once
// Local stand-in for the store's in-app review service. Requesting a review flow and launching
// it are asynchronous operations that finish at the start of the next frame; each writes one
// line to the log. Whether the "store" shows anything is its own affair: the stand-in only
// records the launch. Tests choose the error code of the next requests.
#include <memory>
#include <string>

namespace engine {

enum class ReviewErrorCode { NoError, StoreNotFound, ServiceUnavailable };

// The opaque record a successful request hands back for the launch.
struct ReviewInfo {
    int flowId = 0;
};

class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode error() const { return error_; }
    // Meaningful once done without an error.
    const ReviewInfo& result() const { return info_; }

private:
    friend class StoreReview;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewInfo info_;
};

class StoreReview {
public:
    static std::shared_ptr<ReviewOperation> RequestReviewFlow();
    static std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // The error that every later request ends with (NoError by default).
    static void SetRequestError(ReviewErrorCode code);
    static int RequestCount();
    static int LaunchCount();
    static const char* ErrorName(ReviewErrorCode code);

private:
    friend struct StoreReviewState;
    static void Complete(ReviewOperation& op);
};

}  // namespace engine
