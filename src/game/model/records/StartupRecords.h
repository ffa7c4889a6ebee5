#pragma once

#include "base/Color.h"
#include "base/Tracked.h"
#include "game/model/records/RecordList.h"

#include <string>
#include <string_view>

namespace quorvel {

/// The records of a start-up asset, which is one JSON object whose values are the records, in file order. Empty text
/// gives none; malformed text throws.
///
/// `Record` is `voNavigationData`, `vOLocationData`, `vOCueCardData`, `vOShopCardData` or `vOShopCardDataV2`.
template <class Record>
RecordList<Record> readStartupRecords(std::string_view jsonText);

/// The form that colours have in those assets: six hexadecimal digits, or any HTML colour when reading.
struct ColorConverter {
    /// Opaque white for a text that is no colour.
    static Color read(std::string_view text);
    static std::string write(Color color);
};

} // namespace quorvel
