// A seeded fault mode for what the servers send: a chosen fraction of the frames is lost, repeated, held back, garbled
// or made absurd, and now and then the socket breaks. It changes only what goes out, never what the servers hold.
#pragma once

#include "base/Random.h"
#include "standin/model/Units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

enum class Fault : std::uint8_t {
    Drop,
    Duplicate,
    Delay,
    Reorder,
    Flip,
    Truncate,
    Extend,
    Absurd,
    Empty,
    Text,
    Fragment,
    Cut,
};

inline constexpr std::size_t faultKinds = 12;

std::string_view nameOf(Fault fault);
std::optional<Fault> faultNamed(std::string_view name);

/// How one frame goes out.
struct Outgoing {
    enum class Form : std::uint8_t { Binary, Text, Fragmented };
    Form form = Form::Binary;
    Bytes bytes;
    /// The largest piece of a fragmented frame.
    std::size_t pieceSize = 0;
};

/// What becomes of one frame.
struct Verdict {
    std::optional<Fault> fault;
    /// In order; none for a frame that is lost.
    std::vector<Outgoing> frames;
    /// Held back this long, and what follows with it.
    Millis delay = 0;
    /// Held back until the next frame has gone.
    bool swapped = false;
    /// The socket breaks after the frames.
    bool cut = false;
};

class Hostility {
public:
    using Kinds = std::array<bool, faultKinds>;
    static constexpr Kinds allKinds{true, true, true, true, true, true, true, true, true, true, true, true};

    /// Off until it is given a rate above 0.
    void configure(double rate, std::uint64_t seed, const Kinds& kinds = allKinds);
    void off() { m_rate = 0; }
    bool on() const { return m_rate > 0; }

    Verdict judge(const Bytes& frame);

    /// "messages 1234 drop 3 duplicate 0 ...": every frame judged since the start, and the faults among them.
    std::string tally() const;

private:
    Fault pick();
    /// Changes the verdict's one frame as the fault does; false when the frame offers nothing for it to change.
    bool harm(Fault fault, Verdict& verdict);
    Bytes flipped(Bytes bytes);
    Bytes truncated(Bytes bytes);
    Bytes extended(Bytes bytes);
    /// Applies a byte-level garbling to the message inside a relay, and sometimes to the whole frame.
    template <class Garble>
    Bytes garbled(const Bytes& frame, Garble garble);

    double m_rate = 0;
    Kinds m_kinds = allKinds;
    tindral::Random m_random{1};
    std::int64_t m_messages = 0;
    std::array<std::int64_t, faultKinds> m_counts{};
};

} // namespace standin
