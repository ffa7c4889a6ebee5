/*
 * Holds the one review service in use, which starts as the base class. Its calls return operations
 * that are already done, so a caller waiting on `isDone` does not wait.
 */
#include "platform/review/ReviewService.h"

#include "base/Instances.h"

#include <array>

namespace tindral {

namespace {

struct CurrentService {
    std::unique_ptr<ReviewService> service = std::make_unique<ReviewService>();
};

std::shared_ptr<const ReviewOperation> unavailable() {
    return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .error = ReviewError::StoreUnavailable});
}

} // namespace

std::string_view nameOf(ReviewError error) {
    // In the order of the enumerators, whose values are the indexes: `LaunchFailed` is 3.
    static constexpr std::array names{"None", "StoreUnavailable", "RequestFailed", "LaunchFailed"};
    return names.at(static_cast<std::size_t>(error));
}

ReviewService& ReviewService::current() {
    return *instanceOf<CurrentService>().service;
}

// Destroys the previous service, ending references obtained from `current`, which needs a non-null
// service here.
void ReviewService::setCurrent(std::unique_ptr<ReviewService> service) {
    instanceOf<CurrentService>().service = std::move(service);
}

std::shared_ptr<const ReviewOperation> ReviewService::requestReviewInfo() {
    return unavailable();
}

std::shared_ptr<const ReviewOperation> ReviewService::launchReviewFlow(const std::optional<ReviewInfo>& /*info*/) {
    return unavailable();
}

} // namespace tindral
