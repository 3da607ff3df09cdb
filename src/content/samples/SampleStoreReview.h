#pragma once

#include "platform/services/StoreReview.h"

/// Stands in for the store's review flow with a dialog that is marked as a sample and sends nothing.
class SampleStoreReview : public StoreReview {
public:
    std::shared_ptr<const Operation> RequestReviewInfo() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) override;
};
