#pragma once

#include <memory>
#include <string>

/// The app store's in-app review flow. Both of its steps finish in their own time.
class StoreReview {
public:
    struct Operation {
        bool isDone = false;
        bool failed = false;
        /// What a finished request hands on to the launch.
        std::string reviewInfo;
    };

    virtual ~StoreReview() = default;
    virtual std::shared_ptr<const Operation> RequestReviewInfo() = 0;
    /// Whether a dialog appears is the store's decision.
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};
