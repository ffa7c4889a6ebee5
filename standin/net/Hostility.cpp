#include "standin/net/Hostility.h"

#include "base/Log.h"
#include "protocol/dispatcher/Frames.h"
#include "standin/net/AbsurdFields.h"

#include <fmt/format.h>

#include <algorithm>

namespace standin {

namespace {

constexpr std::array<std::string_view, faultKinds> faultNames{"drop",  "duplicate", "delay",    "reorder",
                                                              "flip",  "truncate",  "extend",   "absurd",
                                                              "empty", "text",      "fragment", "cut"};

constexpr Millis shortestDelay = 100;
constexpr Millis longestDelay = 8000;
constexpr int mostFlips = 4;
constexpr int mostExtraBytes = 64;
constexpr int largestFragment = 16;

using Relay = std::tuple<std::int64_t, std::int32_t, std::int32_t, std::int32_t, Bytes>;

std::optional<Relay> relayIn(const Bytes& frame) {
    if (quorvel::messageId(frame) != quorvel::server_frame::Relay.id)
        return std::nullopt;
    try {
        return quorvel::server_frame::Relay.decode(frame);
    } catch (const network::util::BinaryMessageRebuilderException&) {
        return std::nullopt;
    }
}

/// "relay 12 of message 323", or "frame 11" for a frame that is no relay.
std::string describe(const Bytes& frame) {
    if (const std::optional<Relay> relay = relayIn(frame))
        return fmt::format("relay {} of message {}", std::get<3>(*relay),
                           quorvel::messageId(std::get<4>(*relay)).value_or(-1));
    return fmt::format("frame {}", quorvel::messageId(frame).value_or(-1));
}

Bytes rewrapped(Relay relay, Bytes message) {
    std::get<4>(relay) = std::move(message);
    return std::apply(quorvel::server_frame::Relay, std::move(relay));
}

} // namespace

std::string_view nameOf(Fault fault) {
    return faultNames.at(static_cast<std::size_t>(fault));
}

std::optional<Fault> faultNamed(std::string_view name) {
    const auto found = std::ranges::find(faultNames, name);
    if (found == faultNames.end())
        return std::nullopt;
    return static_cast<Fault>(found - faultNames.begin());
}

void Hostility::configure(double rate, std::uint64_t seed, const Kinds& kinds) {
    m_rate = std::clamp(rate, 0.0, 1.0);
    m_kinds = std::ranges::none_of(kinds, std::identity{}) ? allKinds : kinds;
    m_random.seed(seed);
}

Verdict Hostility::judge(const Bytes& frame) {
    ++m_messages;
    Verdict verdict{.frames = {{.bytes = frame}}};
    if (!on() || m_random.value() >= m_rate)
        return verdict;

    const Fault fault = pick();
    if (!harm(fault, verdict))
        return verdict;
    verdict.fault = fault;
    ++m_counts.at(static_cast<std::size_t>(fault));
    tindral::Log::info(fmt::format("Stand-in fault: {} on {}", nameOf(fault), describe(frame)));
    return verdict;
}

bool Hostility::harm(Fault fault, Verdict& verdict) {
    Outgoing& only = verdict.frames.front();
    const Bytes frame = only.bytes;
    switch (fault) {
    case Fault::Drop:
        verdict.frames.clear();
        break;
    case Fault::Duplicate:
        verdict.frames.push_back(only);
        break;
    case Fault::Delay:
        verdict.delay = shortestDelay + m_random.range(0, longestDelay - shortestDelay);
        break;
    case Fault::Reorder:
        verdict.swapped = true;
        break;
    case Fault::Flip:
        only.bytes = garbled(frame, [this](Bytes bytes) { return flipped(std::move(bytes)); });
        break;
    case Fault::Truncate:
        only.bytes = garbled(frame, [this](Bytes bytes) { return truncated(std::move(bytes)); });
        break;
    case Fault::Extend:
        only.bytes = garbled(frame, [this](Bytes bytes) { return extended(std::move(bytes)); });
        break;
    case Fault::Absurd: {
        const std::optional<Relay> relay = relayIn(frame);
        std::optional<Bytes> message = relay ? absurdFields(std::get<4>(*relay), m_random) : std::nullopt;
        if (!message)
            return false;
        only.bytes = rewrapped(*relay, std::move(*message));
        break;
    }
    case Fault::Empty:
        verdict.frames.insert(verdict.frames.begin(), Outgoing{});
        break;
    case Fault::Text:
        only.form = Outgoing::Form::Text;
        break;
    case Fault::Fragment:
        only.form = Outgoing::Form::Fragmented;
        only.pieceSize = static_cast<std::size_t>(m_random.range(1, largestFragment + 1));
        break;
    case Fault::Cut:
        // Either the frame is lost with the socket, or it goes just before the socket breaks.
        if (m_random.range(0, 2) == 0)
            verdict.frames.clear();
        verdict.cut = true;
        break;
    }
    return true;
}

Fault Hostility::pick() {
    std::vector<Fault> enabled;
    for (std::size_t kind = 0; kind < faultKinds; ++kind)
        if (m_kinds.at(kind))
            enabled.push_back(static_cast<Fault>(kind));
    return enabled.at(static_cast<std::size_t>(m_random.range(0, static_cast<int>(enabled.size()))));
}

template <class Garble>
Bytes Hostility::garbled(const Bytes& frame, Garble garble) {
    // Mostly the message inside the relay, so that the client reads it; now and then the relay's own numbers.
    const std::optional<Relay> relay = relayIn(frame);
    if (relay && m_random.range(0, 4) > 0)
        return rewrapped(*relay, garble(std::get<4>(*relay)));
    return garble(frame);
}

Bytes Hostility::flipped(Bytes bytes) {
    if (bytes.empty())
        return extended(std::move(bytes));
    for (int flips = m_random.range(1, mostFlips + 1); flips > 0; --flips) {
        const auto at = static_cast<std::size_t>(m_random.range(0, static_cast<int>(bytes.size())));
        bytes[at] ^= static_cast<std::uint8_t>(1U << m_random.range(0, 8));
    }
    return bytes;
}

Bytes Hostility::truncated(Bytes bytes) {
    bytes.resize(static_cast<std::size_t>(m_random.range(0, static_cast<int>(bytes.size()))));
    return bytes;
}

Bytes Hostility::extended(Bytes bytes) {
    for (int extra = m_random.range(1, mostExtraBytes + 1); extra > 0; --extra)
        bytes.push_back(static_cast<std::uint8_t>(m_random.next()));
    return bytes;
}

std::string Hostility::tally() const {
    std::string text = fmt::format("messages {}", m_messages);
    for (std::size_t kind = 0; kind < faultKinds; ++kind)
        text += fmt::format(" {} {}", faultNames.at(kind), m_counts.at(kind));
    return text;
}

} // namespace standin
