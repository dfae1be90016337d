/*
 * Imitates an asynchronous service with a list of pending operations. A request or a launch fixes
 * its outcome at once, queues the operation and hands the caller a shared handle to it. A hook in
 * the early update later logs the queued line and marks the operation done, so callers poll the
 * handle. The counters, the chosen error and the queue sit together in one engine module.
 */
#include "engine/StoreReview.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

struct StoreReviewState {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    int requests = 0;
    int launches = 0;
    int nextFlow = 1;
    // Shares ownership of the operation, so it can still be finished after the caller has dropped
    // its handle.
    struct Pending {
        std::shared_ptr<ReviewOperation> op;
        uint64_t finishFrame;
        std::string line;
    };
    std::vector<Pending> pending;

    StoreReviewState() {
        Engine::Get().AddHook(FramePhase::EarlyUpdate, [this] { Finish(); });
    }
    void Finish();
};

namespace {
StoreReviewState& State() { return Engine::Get().Module<StoreReviewState>(); }
}  // namespace

void StoreReviewState::Finish() {
    uint64_t frame = Engine::Get().frameCount();
    // The list is moved out first, so entries that are not due can go back into pending while the
    // loop walks the old list. Their order is kept.
    auto due = std::move(pending);
    pending.clear();
    for (auto& p : due) {
        if (p.finishFrame > frame) {
            pending.push_back(std::move(p));
            continue;
        }
        Log::Service(p.line);
        StoreReview::Complete(*p.op);
    }
}

std::shared_ptr<ReviewOperation> StoreReview::RequestReviewFlow() {
    auto& s = State();
    ++s.requests;
    auto op = std::make_shared<ReviewOperation>();
    op->error_ = s.requestError;
    // Only a granted request uses up an id: the first gets 1, and a failed one keeps flowId 0 and
    // leaves nextFlow alone.
    if (op->error_ == ReviewErrorCode::NoError) op->info_.flowId = s.nextFlow++;
    std::string line = op->error_ == ReviewErrorCode::NoError
                           ? "Store review stand-in: review flow " + std::to_string(op->info_.flowId) + " granted"
                           : std::string("Store review stand-in: request failed: ") + ErrorName(op->error_);
    // A request made in frame 7 gets finishFrame 8, and Finish puts it back while the frame number
    // is below that.
    s.pending.push_back({op, Engine::Get().frameCount() + 1, std::move(line)});
    return op;
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto& s = State();
    ++s.launches;
    auto op = std::make_shared<ReviewOperation>();
    op->info_ = info;
    s.pending.push_back({op, Engine::Get().frameCount() + 1,
                         "Store review stand-in: review flow " + std::to_string(info.flowId) + " launched"});
    return op;
}

// ReviewOperation lets only StoreReview write its fields, so the module's Finish has to go through
// here to set the flag.
void StoreReview::Complete(ReviewOperation& op) { op.done_ = true; }

void StoreReview::SetRequestError(ReviewErrorCode code) { State().requestError = code; }
int StoreReview::RequestCount() { return State().requests; }
int StoreReview::LaunchCount() { return State().launches; }

const char* StoreReview::ErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::ServiceUnavailable: return "ServiceUnavailable";
    }
    // Reached only by a value outside the enum.
    return "NoError";
}

}  // namespace engine
