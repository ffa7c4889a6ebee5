#pragma once

#include "base/Json.h"
#include "base/Tracked.h"

#include <nlohmann/json.hpp>

namespace quorvel {

/// Fills members from a JSON object: `JsonFields(json)("Id", record.Id)("Name", record.Name)`.
///
/// A key that is absent or null leaves its member alone; a value of the wrong type throws.
class JsonFields {
public:
    explicit JsonFields(const Json& object) : m_object(object) {}

    template <class Member>
    const JsonFields& operator()(const char* key, Member& member) const {
        return (*this)(key, member, [](const Json& value) { return value.get<Member>(); });
    }

    template <class Member, class Convert>
    const JsonFields& operator()(const char* key, Member& member, Convert convert) const {
        if (const auto found = m_object.find(key); found != m_object.end() && !found->is_null())
            member = convert(*found);
        return *this;
    }

private:
    const Json& m_object;
};

} // namespace quorvel
