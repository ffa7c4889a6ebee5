// What the payload of a store receipt says it paid for: the one JSON text that the game sends the stand-in.
#pragma once

#include "protocol/lounge/ShopRecords.h"

#include <string_view>

namespace standin {

/// Whether `payload` is a JSON object that names `transaction` and a store product of `offer`. Any other text, one
/// nested past the reader's limit or with a key given twice among them, names nothing.
bool receiptNames(std::string_view payload, std::string_view transaction, const quorvel::ShopOfferRecord& offer);

} // namespace standin
