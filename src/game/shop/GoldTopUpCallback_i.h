#pragma once

#include <string>

namespace quorvel {

/// Hears how a purchase of missing gold with gems has ended.
class GoldTopUpCallback_i {
public:
    virtual void GoldTopUpSuccess(int goldAmount, int gemCost) = 0;
    /// `reason` is the server's code, in decimal digits.
    virtual void GoldTopUpFailed(int goldAmount, int gemCost, const std::string& reason) = 0;

protected:
    ~GoldTopUpCallback_i() = default;
};

} // namespace quorvel
