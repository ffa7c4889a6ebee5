// Declares a message's layout once, for both the side that writes it and the side that reads it.
//
//     inline constexpr Message<std::int32_t, std::int16_t> UpdateWallet{nS_UPDATE_WALLET};
//
//     Bytes bytes = UpdateWallet(250, 1);
//     auto [change, currency] = UpdateWallet.decode(bytes);
//
// A field is a number, a bool, a string, a `std::vector` of numbers or strings (one array value), a `List`, or a
// record. A record names its fields in wire order in `void layout(auto& wire)`, a member or else a free function
// `layout(wire, record)`; those behind `if (wire.hasMore())` are always written, but a reader may find them missing.
#pragma once

#include "protocol/encoding/BinaryMessageBuilder.h"
#include "protocol/encoding/BinaryMessageRebuilder.h"
#include "protocol/encoding/List.h"

#include <limits>
#include <tuple>

namespace network::util {

class WireWriter {
public:
    static constexpr bool reading = false;

    explicit WireWriter(BinaryMessageBuilder& builder) : m_builder(builder) {}

    void operator()(auto&... fields) { (transfer(fields), ...); }
    static bool hasMore() { return true; }
    static bool nextIs(TypeTag) { return true; }

private:
    void transfer(bool& value) { m_builder.addBoolean(value); }
    void transfer(std::uint8_t& value) { m_builder.addByte(value); }
    void transfer(std::int16_t& value) { m_builder.addShort(value); }
    void transfer(std::int32_t& value) { m_builder.addInt(value); }
    void transfer(std::int64_t& value) { m_builder.addLong(value); }
    void transfer(float& value) { m_builder.addFloat(value); }
    void transfer(double& value) { m_builder.addDouble(value); }
    void transfer(std::string& value) { m_builder.addString(value); }
    void transfer(std::vector<std::uint8_t>& values) { m_builder.addBytes(values); }
    void transfer(std::vector<std::int16_t>& values) { m_builder.addShorts(values); }
    void transfer(std::vector<std::int32_t>& values) { m_builder.addInts(values); }
    void transfer(std::vector<std::int64_t>& values) { m_builder.addLongs(values); }
    void transfer(std::vector<std::string>& values) { m_builder.addStrings(values); }

    template <class Entry, class Count>
    void transfer(List<Entry, Count>& entries) {
        if (entries.size() > static_cast<std::size_t>(std::numeric_limits<Count>::max()))
            throw std::length_error("Too many entries for the list's count");
        auto count = static_cast<Count>(entries.size());
        transfer(count);
        for (Entry& entry : entries)
            transfer(entry);
    }

    template <class Record>
    void transfer(Record& record) {
        if constexpr (requires { record.layout(*this); })
            record.layout(*this);
        else
            layout(*this, record);
    }

    BinaryMessageBuilder& m_builder;
};

class WireReader {
public:
    static constexpr bool reading = true;

    explicit WireReader(BinaryMessageRebuilder& source) : m_source(source) {}

    void operator()(auto&... fields) { (transfer(fields), ...); }
    bool hasMore() const { return m_source.hasMoreData(); }
    bool nextIs(TypeTag tag) const { return hasMore() && m_source.peekNextMessageType() == tag; }

    /// Turns away a count above `limit` before anything is sized by it.
    static std::size_t checkCount(std::int32_t count, std::size_t limit) {
        if (count < 0 || static_cast<std::size_t>(count) > limit)
            throw BinaryMessageRebuilderException("Impossible number of entries: " + std::to_string(count));
        return static_cast<std::size_t>(count);
    }

private:
    void transfer(bool& value) { value = m_source.getNextBoolean(); }
    void transfer(std::uint8_t& value) { value = m_source.getNextByte(); }
    void transfer(std::int16_t& value) { value = m_source.getNextShort(); }
    void transfer(std::int32_t& value) { value = m_source.getNextInt(); }
    void transfer(std::int64_t& value) { value = m_source.getNextLong(); }
    void transfer(float& value) { value = m_source.getNextFloat(); }
    void transfer(double& value) { value = m_source.getNextDouble(); }
    void transfer(std::string& value) { value = m_source.getNextString(); }
    void transfer(std::vector<std::uint8_t>& values) { values = m_source.getNextByteArray(); }
    void transfer(std::vector<std::int16_t>& values) { values = m_source.getNextShortArray(); }
    void transfer(std::vector<std::int32_t>& values) { values = m_source.getNextIntArray(); }
    void transfer(std::vector<std::int64_t>& values) { values = m_source.getNextLongArray(); }
    void transfer(std::vector<std::string>& values) { values = m_source.getNextStringArray(); }

    template <class Entry, class Count>
    void transfer(List<Entry, Count>& entries) {
        constexpr std::size_t smallestValue = 2;
        Count count{};
        transfer(count);
        entries.clear();
        for (std::size_t left = checkCount(count, m_source.remaining() / smallestValue); left > 0; --left)
            transfer(entries.emplace_back());
    }

    template <class Record>
    void transfer(Record& record) {
        record.layout(*this);
    }

    BinaryMessageRebuilder& m_source;
};

template <class... Fields>
struct Message {
    std::int16_t id;

    /// The whole message, id first.
    Bytes operator()(Fields... fields) const {
        BinaryMessageBuilder builder;
        builder.addShort(id);
        WireWriter{builder}(fields...);
        return builder.getDataCopy();
    }

    /// Reads the fields from a reader that is already past the id.
    std::tuple<Fields...> read(BinaryMessageRebuilder& source) const {
        std::tuple<Fields...> fields;
        std::apply(WireReader(source), fields);
        return fields;
    }

    /// Reads a whole message, which must be of this kind.
    std::tuple<Fields...> decode(ByteView message) const {
        BinaryMessageRebuilder source(message);
        if (const std::int16_t found = source.getNextShort(); found != id)
            throw BinaryMessageRebuilderException("Expected message " + std::to_string(id) + " but found " +
                                                  std::to_string(found));
        return read(source);
    }
};

/// The id of a message, or nothing when it does not start with one.
inline std::optional<std::int16_t> messageId(ByteView message) {
    if (message.size() <= sizeof(std::int16_t) || message.front() != nARG_TYPE_SHORT)
        return std::nullopt;
    return BinaryMessageRebuilder(message).getNextShort();
}

} // namespace network::util

namespace quorvel {

using network::util::Message;
using network::util::messageId;

} // namespace quorvel
