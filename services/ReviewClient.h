#pragma once
// Client of the store's in-app review: two routines, one that obtains the review information
// and one that launches the review with it. Every failure is silent: the game never learns
// whether the store showed anything.
#include <functional>

#include "engine/Routine.h"
#include "engine/StoreReview.h"

class ReviewClient {
public:
    using OnReviewInfo = std::function<void(const engine::ReviewInfo&)>;

    // Ends without a word when the request fails; otherwise hands the information to
    // onCompleted (which may be empty).
    static engine::Routine RequestPlayReviewInfo(OnReviewInfo onCompleted);
    // Launches the review and waits for it to finish; its outcome is not looked at.
    static engine::Routine Review(engine::ReviewInfo info);
};
