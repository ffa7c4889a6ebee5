// The one-byte tags that precede each value of a message.
#pragma once

#include <cstdint>

namespace network::util {

enum TypeTag : std::uint8_t {
    nARG_TYPE_BYTE,
    nARG_TYPE_SHORT,
    nARG_TYPE_CHAR,
    nARG_TYPE_INT,
    nARG_TYPE_LONG,
    nARG_TYPE_FLOAT,
    nARG_TYPE_DOUBLE,
    nARG_TYPE_STRING,
    nARG_TYPE_BYTE_ARRAY,
    nARG_TYPE_SHORT_ARRAY,
    nARG_TYPE_CHAR_ARRAY,
    nARG_TYPE_INT_ARRAY,
    nARG_TYPE_LONG_ARRAY,
    nARG_TYPE_FLOAT_ARRAY,
    nARG_TYPE_DOUBLE_ARRAY,
    nARG_TYPE_STRING_ARRAY,
};

} // namespace network::util
