#include "standin/net/AbsurdFields.h"

#include "protocol/encoding/BinaryMessageBuilder.h"
#include "protocol/encoding/BinaryMessageRebuilder.h"

#include <limits>
#include <variant>

namespace standin {

namespace {

using network::util::BinaryMessageBuilder;
using network::util::BinaryMessageRebuilder;
using network::util::BinaryMessageRebuilderException;

// The alternatives are in the order of the type tags, so that a value's index is its tag.
using Value =
    std::variant<std::uint8_t, std::int16_t, char16_t, std::int32_t, std::int64_t, float, double, std::string,
                 std::vector<std::uint8_t>, std::vector<std::int16_t>, std::vector<char16_t>, std::vector<std::int32_t>,
                 std::vector<std::int64_t>, std::vector<float>, std::vector<double>, std::vector<std::string>>;
using Values = std::vector<Value>;

Value readValue(BinaryMessageRebuilder& source) {
    switch (source.peekNextMessageType()) {
    case 0:
        return source.getNextByte();
    case 1:
        return source.getNextShort();
    case 2:
        return source.getNextChar();
    case 3:
        return source.getNextInt();
    case 4:
        return source.getNextLong();
    case 5:
        return source.getNextFloat();
    case 6:
        return source.getNextDouble();
    case 7:
        return source.getNextString();
    case 8:
        return source.getNextByteArray();
    case 9:
        return source.getNextShortArray();
    case 10:
        return source.getNextCharArray();
    case 11:
        return source.getNextIntArray();
    case 12:
        return source.getNextLongArray();
    case 13:
        return source.getNextFloatArray();
    case 14:
        return source.getNextDoubleArray();
    case 15:
        return source.getNextStringArray();
    default:
        throw BinaryMessageRebuilderException("Unknown type tag");
    }
}

std::optional<Values> readMessage(const Bytes& message) {
    try {
        BinaryMessageRebuilder source(message);
        Values values;
        while (source.hasMoreData())
            values.push_back(readValue(source));
        if (values.empty() || values.front().index() != network::util::nARG_TYPE_SHORT)
            return std::nullopt;
        return values;
    } catch (const BinaryMessageRebuilderException&) {
        return std::nullopt;
    }
}

struct Writer {
    BinaryMessageBuilder& builder;
    void operator()(std::uint8_t value) const { builder.addByte(value); }
    void operator()(std::int16_t value) const { builder.addShort(value); }
    void operator()(char16_t value) const { builder.addChar(value); }
    void operator()(std::int32_t value) const { builder.addInt(value); }
    void operator()(std::int64_t value) const { builder.addLong(value); }
    void operator()(float value) const { builder.addFloat(value); }
    void operator()(double value) const { builder.addDouble(value); }
    void operator()(const std::string& value) const { builder.addString(value); }
    void operator()(const std::vector<std::uint8_t>& values) const { builder.addBytes(values); }
    void operator()(const std::vector<std::int16_t>& values) const { builder.addShorts(values); }
    void operator()(const std::vector<char16_t>& values) const { builder.addChars(values); }
    void operator()(const std::vector<std::int32_t>& values) const { builder.addInts(values); }
    void operator()(const std::vector<std::int64_t>& values) const { builder.addLongs(values); }
    void operator()(const std::vector<float>& values) const { builder.addFloats(values); }
    void operator()(const std::vector<double>& values) const { builder.addDoubles(values); }
    void operator()(const std::vector<std::string>& values) const { builder.addStrings(values); }
};

Bytes written(const Values& values) {
    BinaryMessageBuilder builder;
    for (const Value& value : values)
        std::visit(Writer{builder}, value);
    return builder.getDataCopy();
}

template <class Number>
Number absurdNumber(tindral::Random& random) {
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_floating_point_v<Number>) {
        const Number choices[]{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), -1, 0};
        return choices[random.range(0, static_cast<int>(std::size(choices)))];
    } else {
        const Number choices[]{0, static_cast<Number>(-1), Limits::max(), Limits::min(),
                               static_cast<Number>(std::numeric_limits<std::int32_t>::max())};
        return choices[random.range(0, static_cast<int>(std::size(choices)))];
    }
}

/// Markup, format directives and a byte that is no UTF-8, over and over.
std::string absurdText(tindral::Random& random, const Extremes& extremes) {
    static constexpr std::string_view piece = "<b>{}%s&#0;\xff\\";
    // Two bytes a character on the wire.
    const std::size_t lengths[]{0, 1, 70'000, extremes.bytes / 2};
    const std::size_t length = lengths[random.range(0, static_cast<int>(std::size(lengths)))];
    std::string text;
    text.reserve(length);
    while (text.size() < length)
        text.append(piece.substr(0, std::min(piece.size(), length - text.size())));
    return text;
}

template <class Element>
std::vector<Element> absurdArray(std::vector<Element> values, tindral::Random& random, const Extremes& extremes) {
    if (values.empty() || random.range(0, 2) == 0)
        return {};
    const std::size_t count = std::min(extremes.count, extremes.bytes / sizeof(Element));
    values.reserve(count);
    for (std::size_t index = 0; values.size() < count; ++index)
        values.push_back(values[index]);
    return values;
}

std::vector<std::string> absurdTexts(const std::vector<std::string>& texts, tindral::Random& random,
                                     const Extremes& extremes) {
    if (texts.empty() || random.range(0, 2) == 0)
        return {};
    const std::size_t entryBytes = sizeof(std::int32_t) + 2 * texts.front().size();
    return std::vector<std::string>(std::min(extremes.count, extremes.bytes / entryBytes), texts.front());
}

void makeAbsurd(Value& value, tindral::Random& random, const Extremes& extremes) {
    std::visit(
        [&random, &extremes](auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_arithmetic_v<Held> && !std::is_same_v<Held, char16_t>) {
                held = absurdNumber<Held>(random);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                held = absurdText(random, extremes);
            } else if constexpr (std::is_same_v<Held, std::vector<std::string>>) {
                held = absurdTexts(held, random, extremes);
            } else if constexpr (std::is_same_v<Held, std::vector<std::uint8_t>>) {
                // Bytes that hold a message of their own are changed within, most of the time.
                if (auto nested = random.range(0, 4) > 0 ? absurdFields(held, random, extremes) : std::nullopt)
                    held = std::move(*nested);
                else
                    held = absurdArray(std::move(held), random, extremes);
            } else if constexpr (std::is_same_v<Held, char16_t>) {
                held = u'\xfffe';
            } else {
                held = absurdArray(std::move(held), random, extremes);
            }
        },
        value);
}

/// A list's count, as a byte, a short or an int, and the largest count that its type can hold.
struct Count {
    std::int64_t value = 0;
    std::size_t most = 0;
};

std::optional<Count> countAt(const Value& value, std::size_t most) {
    return std::visit(
        [most](const auto& held) -> std::optional<Count> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::uint8_t> || std::is_same_v<Held, std::int16_t> ||
                          std::is_same_v<Held, std::int32_t>)
                return Count{held, std::min<std::size_t>(std::numeric_limits<Held>::max(), most)};
            else
                return std::nullopt;
        },
        value);
}

void setCount(Value& value, std::size_t count) {
    std::visit(
        [count](auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_integral_v<Held>)
                held = static_cast<Held>(count);
        },
        value);
}

/// The number of values in one entry, when the values after `at` are its count of entries, all alike.
std::optional<std::size_t> entrySizeAfter(const Values& values, std::size_t at) {
    const std::optional<Count> count = countAt(values[at], 0);
    const std::size_t rest = values.size() - at - 1;
    if (!count || count->value < 1 || static_cast<std::size_t>(count->value) > rest ||
        rest % static_cast<std::size_t>(count->value) != 0)
        return std::nullopt;
    const std::size_t size = rest / static_cast<std::size_t>(count->value);
    for (std::size_t index = 0; index < rest; ++index)
        if (values[at + 1 + index].index() != values[at + 1 + index % size].index())
            return std::nullopt;
    return size;
}

/// The list at the end emptied, or grown to as many entries as its count can say (up to a million) by repeating
/// those it has. A grown list is put together from its entries' bytes, which is quicker than as values.
Bytes absurdList(Values values, std::size_t at, std::size_t entrySize, tindral::Random& random,
                 const Extremes& extremes) {
    const auto first = values.begin() + static_cast<std::ptrdiff_t>(at) + 1;
    std::vector<Bytes> entries;
    for (auto entry = first; entry != values.end(); entry += static_cast<std::ptrdiff_t>(entrySize))
        entries.push_back(written(Values(entry, entry + static_cast<std::ptrdiff_t>(entrySize))));
    values.erase(first, values.end());
    if (random.range(0, 3) == 0) {
        setCount(values[at], 0);
        return written(values);
    }
    const std::size_t count =
        std::min(countAt(values[at], extremes.count)->most, extremes.bytes / entries.front().size());
    setCount(values[at], count);
    Bytes bytes = written(values);
    bytes.reserve(bytes.size() + count * entries.front().size());
    for (std::size_t index = 0; index < count; ++index)
        bytes.insert(bytes.end(), entries[index % entries.size()].begin(), entries[index % entries.size()].end());
    return bytes;
}

Bytes absurdOnce(Values values, tindral::Random& random, const Extremes& extremes) {
    const auto at = static_cast<std::size_t>(random.range(1, static_cast<int>(values.size())));
    if (const auto entrySize = entrySizeAfter(values, at); entrySize && random.range(0, 2) == 0)
        return absurdList(std::move(values), at, *entrySize, random, extremes);
    makeAbsurd(values[at], random, extremes);
    return written(values);
}

} // namespace

std::optional<Bytes> absurdFields(const Bytes& message, tindral::Random& random, const Extremes& extremes) {
    // An absurd value may be the one that was there already, such as a 0.
    constexpr int attempts = 8;
    const std::optional<Values> values = readMessage(message);
    if (!values || values->size() < 2)
        return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Bytes changed = absurdOnce(*values, random, extremes);
        if (changed != message)
            return changed;
    }
    return std::nullopt;
}

} // namespace standin
