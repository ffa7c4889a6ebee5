#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tindral {

enum class ReviewError { None, StoreUnavailable, RequestFailed, LaunchFailed };
std::string_view nameOf(ReviewError error);

/// What the store hands out in advance for one review prompt.
struct ReviewInfo {
    std::string token;
};

/// A call to the store that is under way; the service fills it in on the main thread.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::None;
    /// The answer to a request that succeeded.
    ReviewInfo info;
};

/// The store's prompt for a review. A desktop has no store, so this base answers every call with an error.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    static ReviewService& current();
    static void setCurrent(std::unique_ptr<ReviewService> service);

    virtual std::shared_ptr<const ReviewOperation> requestReviewInfo();
    virtual std::shared_ptr<const ReviewOperation> launchReviewFlow(const std::optional<ReviewInfo>& info);
};

} // namespace tindral
