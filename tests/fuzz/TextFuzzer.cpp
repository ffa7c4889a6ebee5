// Feeds arbitrary bytes to each of the game's decoders of a text from outside: the histories that the preferences keep
// inside their strings, the configuration that --config names and the deep link it is started with. The first byte
// chooses the decoder. What a decoder takes is written again as the game would save it, and must be taken again as it
// was: the game never saves what it would refuse at the next start.
#include "base/Json.h"
#include "base/Strings.h"
#include "files/JsonText.h"
#include "game/home/services/RateManager.h"
#include "game/leagues/model/DivisionMovementHelper.h"
#include "game/login/DeepLinkInvitation.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/shop/offers/OneTimeOfferHistory.h"
#include "game/shop/offers/PromotionQueue.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <exception>
#include <string>

namespace {

using quorvel::DivisionMovementHelper;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

void decodeDivisionHistory(std::string_view text) {
    std::string written;
    try {
        written = DivisionMovementHelper::writeHistory(DivisionMovementHelper::readHistory(text));
    } catch (const std::exception&) {
        return;
    }
    expect(DivisionMovementHelper::writeHistory(DivisionMovementHelper::readHistory(written)) == written);
}

void decodeOfferHistory(std::string_view text) {
    const auto history = quorvel::OneTimeOfferHistory::FromJson(text);
    if (!history)
        return;
    const std::string written = history->ToJson().dump();
    const auto again = quorvel::OneTimeOfferHistory::FromJson(written);
    expect(again && again->ToJson().dump() == written);
}

void decodePromotionQueue(std::string_view text) {
    const auto queue = quorvel::readPromotionQueue(text);
    if (!queue)
        return;
    const std::string written = quorvel::writePromotionQueue(*queue);
    const auto again = quorvel::readPromotionQueue(written);
    expect(again && quorvel::writePromotionQueue(*again) == written);
}

void decodeRateTable(std::string_view text) {
    tindral::Json table = tindral::Json::object();
    for (const auto& [division, asked] : quorvel::RateManager::readTable(text))
        table[std::to_string(division)] = asked ? 1 : 0;
    expect(quorvel::RateManager::readTable(table.dump()).size() == table.size());
}

void decodeConfiguration(std::string_view text) {
    const auto config = tindral::files::parseJsonOrDiscarded<tindral::Json>(text);
    if (!config.is_object())
        return;
    for (const auto& [name, value] : config.items())
        (void)quorvel::StartupFeatureConfiguration::isSetting(name);
    (void)quorvel::StartupFeatureConfiguration::findMistypedSetting(config);
}

void decodeDeepLink(std::string_view text) {
    quorvel::DeepLinkInvitation invitation;
    invitation.read(text);
    // The lounge is sent the texts as UTF-16.
    (void)tindral::strings::toUtf16(invitation.uniqueId);
    (void)tindral::strings::toUtf16(invitation.userName);
}

constexpr void (*decoders[])(std::string_view) = {decodeDivisionHistory, decodeOfferHistory,  decodePromotionQueue,
                                                  decodeRateTable,       decodeConfiguration, decodeDeepLink};
constexpr std::size_t decoderCount = std::size(decoders);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    decoders[data[0] % decoderCount]({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
