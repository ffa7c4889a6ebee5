#pragma once

#include <string>
#include <vector>

namespace tindral {

/// The faults logged so far in this test. A test that ends with one that it did not take fails.
std::vector<std::string> takeFaults();

} // namespace tindral
