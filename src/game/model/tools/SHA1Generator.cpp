/*
 * Computes SHA-1 digests in one go, without state kept between calls. `digest` pads the whole
 * message in memory and feeds it block by block, in order, to `absorb`, which updates five running
 * words. Both text forms end in `digest` and write its bytes as hexadecimal.
 */
#include "game/model/tools/SHA1Generator.h"

#include <fmt/format.h>

#include <bit>
#include <vector>

namespace quorvel {

namespace {

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthSize = 8;
constexpr std::size_t rounds = 80;

using State = std::array<std::uint32_t, 5>;

std::vector<std::uint8_t> padded(std::span<const std::uint8_t> message) {
    std::vector<std::uint8_t> bytes(message.begin(), message.end());
    bytes.push_back(0x80);
    // The 0x80 byte is added even to a message that already fills its block. 3 bytes grow to 64,
    // but 56 bytes leave no room for the length and grow to 128.
    while (bytes.size() % blockSize != blockSize - lengthSize)
        bytes.push_back(0);
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    // The length counts bits, not bytes, and goes in with its highest byte first.
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    return bytes;
}

/// The round's logical function plus its constant.
std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

void absorb(State& state, std::span<const std::uint8_t> block) {
    std::array<std::uint32_t, rounds> words{};
    for (std::size_t i = 0; i < blockSize; ++i)
        words[i / 4] = words[i / 4] << 8 | block[i];
    // Each word is made from earlier ones, so the loop has to run upward.
    for (std::size_t i = blockSize / 4; i < rounds; ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    // The rounds work on a copy, because the old state is added to their result at the end.
    State working = state;
    for (std::size_t round = 0; round < rounds; ++round) {
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + mix(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += working[i];
}

} // namespace

std::array<std::uint8_t, 20> SHA1Generator::digest(std::span<const std::uint8_t> message) {
    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto bytes = padded(message);
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockSize)
        absorb(state, std::span(bytes).subspan(offset, blockSize));

    std::array<std::uint8_t, 20> result{};
    // Highest byte first whatever the machine's byte order: byte 5 comes from word 1, shifted
    // right by 16.
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return result;
}

std::string SHA1Generator::calculateSHA1(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(digest(std::vector<std::uint8_t>(text.begin(), text.end())), ""));
}

std::string SHA1Generator::calculateSHA1(std::span<const std::string> texts, std::string_view secret) {
    // The texts are joined without a separator, so "ab" and "c" give the digest of "abc". Their
    // order matters.
    return calculateSHA1(fmt::format("{}{}", fmt::join(texts, ""), secret));
}

} // namespace quorvel
