/*
 * Wraps std::deque so that reading or removing at an empty end is well defined. The Try functions
 * do the work and give nullopt when there is no item; the plain Peek and Pop functions call them
 * and turn that into an exception. Items are handed out as copies, so T must be copyable.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvel {

/// A double-ended queue whose ends throw, rather than misbehave, when it is empty.
template <class T>
class Deque {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Compares item by item from the front, so the cost grows with the queue and T needs an
    // equality operator.
    bool Contains(const T& item) const { return std::ranges::find(m_items, item) != m_items.end(); }

    void AddFirst(T item) { m_items.push_front(std::move(item)); }
    void AddLast(T item) { m_items.push_back(std::move(item)); }
    /// The last item of the range ends up first.
    void AddRangeFirst(const std::vector<T>& range) { m_items.insert(m_items.begin(), range.rbegin(), range.rend()); }
    // Keeps the range's order: adding 1, 2 to a queue of 9 gives 9, 1, 2, where AddRangeFirst
    // gives 2, 1, 9.
    void AddRangeLast(const std::vector<T>& range) { m_items.insert(m_items.end(), range.begin(), range.end()); }

    T PeekFirst() const { return required(TryPeekFirst(), cannotPeek); }
    T PeekLast() const { return required(TryPeekLast(), cannotPeek); }
    T PopFirst() { return required(TryPopFirst(), cannotPop); }
    T PopLast() { return required(TryPopLast(), cannotPop); }

    std::optional<T> TryPeekFirst() const { return IsEmpty() ? std::nullopt : std::optional<T>(m_items.front()); }
    std::optional<T> TryPeekLast() const { return IsEmpty() ? std::nullopt : std::optional<T>(m_items.back()); }

    std::optional<T> TryPopFirst() {
        // The item is copied out before the removal, which would destroy it.
        auto item = TryPeekFirst();
        if (item)
            m_items.pop_front();
        return item;
    }

    std::optional<T> TryPopLast() {
        auto item = TryPeekLast();
        if (item)
            m_items.pop_back();
        return item;
    }

    void Reverse() { std::ranges::reverse(m_items); }
    void Clear() { m_items.clear(); }
    void TrimExcess() { m_items.shrink_to_fit(); }

    /// A copy to loop over when the loop may change the queue.
    std::vector<T> ToArray() const { return {m_items.begin(), m_items.end()}; }
    // Leaves the queue as it is, unlike Reverse, which reorders it in place.
    std::vector<T> Reversed() const { return {m_items.rbegin(), m_items.rend()}; }
    // Adding or removing items invalidates these iterators, so a loop that does so should run over
    // ToArray.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static constexpr const char* cannotPeek = "Can't peek at empty Deque";
    static constexpr const char* cannotPop = "Can't pop empty Deque";

    // Throws std::out_of_range with the given text when there is no item, and otherwise moves the
    // item out of its own by-value parameter.
    static T required(std::optional<T> item, const char* error) {
        if (!item)
            throw std::out_of_range(error);
        return std::move(*item);
    }

    std::deque<T> m_items;
};

} // namespace quorvel
