// A part of a content file that knows where it is in the file, for the readers of the content folder.
#pragma once

#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace standin::reading {

using nlohmann::json;
using Pointer = json::json_pointer;

/// A part of a content file that knows where it is in the file, so that what cannot be read is named by its file and
/// its entry.
class Part {
public:
    Part(const std::filesystem::path& file, const json& value, Pointer pointer = Pointer())
        : m_file(&file), m_value(&value), m_pointer(std::move(pointer)) {}

    const json& value() const { return *m_value; }
    std::string pointer() const { return describePointer(m_pointer.to_string()); }
    bool has(std::string_view key) const { return m_value->is_object() && m_value->contains(key); }

    Part operator[](std::string_view key) const {
        if (!m_value->is_object())
            fail(fmt::format("is {}, and needs to be an object", m_value->type_name()));
        const auto found = m_value->find(key);
        if (found == m_value->end())
            fail(fmt::format("has no \"{}\"", key));
        return {*m_file, *found, m_pointer / std::string(key)};
    }

    Part operator[](std::size_t index) const { return {*m_file, m_value->at(index), m_pointer / index}; }

    std::size_t size() const {
        if (!m_value->is_array())
            fail(fmt::format("is {}, and needs to be a list", m_value->type_name()));
        return m_value->size();
    }

    /// What cannot be read is named as closely as can be found.
    template <class T>
    T get() const {
        try {
            return m_value->get<T>();
        } catch (const json::exception& error) {
            const Pointer within = culprit(*m_value, [](const json& trial) {
                try {
                    static_cast<void>(trial.get<T>());
                    return true;
                } catch (const json::exception&) {
                    return false;
                }
            });
            const Part part(*m_file, m_value->at(within), m_pointer / within);
            // The reader of an entry of fields looks its members up, which the library words in its own terms.
            constexpr int lookedUpInWhatHasNoMembers[]{304, 306};
            if (!part.value().is_object() && std::ranges::count(lookedUpInWhatHasNoMembers, error.id) > 0)
                part.fail(fmt::format("is {}, and needs to be an object", part.value().type_name()));
            part.fail(fmt::format("cannot be read: {}", jsonReason(error)));
        }
    }

    template <class T>
    T value(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].get<T>() : fallback;
    }

    /// Entry by entry, so that the one that cannot be read is named.
    template <class T>
    std::vector<T> list() const {
        std::vector<T> entries;
        for (std::size_t index = 0; index < size(); ++index)
            entries.push_back((*this)[index].get<T>());
        return entries;
    }

    /// Each entry must give its id: without it, it would pass for one of id 0 and a reference to it would be blamed.
    template <class T>
    std::vector<T> listWithIds() const {
        requireIds();
        return list<T>();
    }

    void requireIds() const {
        for (std::size_t index = 0; index < size(); ++index)
            (*this)[index]["id"];
    }

    /// The members of an object, each as a part.
    template <class Visit>
    void forEachMember(Visit visit) const {
        if (!m_value->is_object())
            fail(fmt::format("is {}, and needs to be an object", m_value->type_name()));
        for (const auto& [key, value] : m_value->items())
            visit(key, Part(*m_file, value, m_pointer / key));
    }

    [[noreturn]] void fail(std::string_view why) const;

private:
    /// The innermost member without which the whole can be read; none when every member is needed.
    static Pointer culprit(const json& whole, const std::function<bool(const json&)>& readable);

    const std::filesystem::path* m_file;
    const json* m_value;
    Pointer m_pointer;
};

} // namespace standin::reading
