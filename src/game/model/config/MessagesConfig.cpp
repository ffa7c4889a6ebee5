/*
 * Turns a built-in text, or a level-up error number, into the string shown to the player.
 */
#include "game/model/config/MessagesConfig.h"

#include "game/model/tools/QuorvelLocalization.h"

#include <iterator>

namespace quorvel {

std::string MessagesConfig::Message::operator()() const {
    return key.empty() ? std::string(english) : QuorvelLocalization::Translate(key, english);
}

std::string MessagesConfig::GetLevelUpCueErrorMessage(int code) {
    static constexpr Message errors[] = {MSG_LEVELUPCUE_ERR_1, MSG_LEVELUPCUE_ERR_2, MSG_LEVELUPCUE_ERR_3,
                                         MSG_LEVELUPCUE_ERR_4, MSG_LEVELUPCUE_ERR_5, MSG_LEVELUPCUE_ERR_6,
                                         MSG_LEVELUPCUE_ERR_7, MSG_LEVELUPCUE_ERR_8};
    // Code 1 reads errors[0] and code 8 errors[7]; 0, 9 or a negative code gets the fixed English
    // fallback.
    return code >= 1 && code <= std::ssize(errors) ? errors[code - 1]() : "Error message not found.";
}

} // namespace quorvel
