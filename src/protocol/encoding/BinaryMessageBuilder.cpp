/*
 * Supplies the parts of the builder that convert text to UTF-16 or copy out the finished message.
 */
#include "protocol/encoding/BinaryMessageBuilder.h"

#include "base/Strings.h"

namespace network::util {

void BinaryMessageBuilder::addString(std::string_view text) {
    addArray<char16_t>(nARG_TYPE_STRING, tindral::strings::toUtf16(text));
}

void BinaryMessageBuilder::addStrings(std::span<const std::string> texts) {
    addScalar(nARG_TYPE_STRING_ARRAY, static_cast<std::int32_t>(texts.size()));
    for (const std::string& text : texts) {
        const std::u16string units = tindral::strings::toUtf16(text);
        // Strings inside an array have no tag of their own, only a count of UTF-16 units, so "abc"
        // needs 4 + 3 * 2 = 10 bytes.
        m_cBuffer.ensureCapacity(sizeof(std::int32_t) + units.size() * sizeof(char16_t));
        addCounted<char16_t>(units);
    }
}

Bytes BinaryMessageBuilder::getDataCopy() const {
    // Cuts off the unused tail of the storage, which must not reach the wire.
    const ByteView written = getData().first(getDataLength());
    return {written.begin(), written.end()};
}

} // namespace network::util
