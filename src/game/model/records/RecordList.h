#pragma once

#include <memory>
#include <vector>

namespace quorvel {

/// Value objects are shared, not copied: a view that changes one changes it for every holder.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

} // namespace quorvel
