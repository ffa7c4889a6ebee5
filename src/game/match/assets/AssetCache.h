#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <memory>

namespace quorvel {

/// Shares loaded assets among their holders, and retains the few that were released last.
///
/// A holder gives an asset back by dropping its handle, which may outlive the cache.
template <class Id, class Asset>
class AssetCache {
public:
    using Handle = std::shared_ptr<const Asset>;

    explicit AssetCache(std::size_t capacity) : m_capacity(capacity) {}

    Handle get(Id id, Asset (*load)(Id)) {
        if (Handle live = m_live[id].lock())
            return live;

        Handle asset;
        if (const auto idle = std::ranges::find(*m_idle, id, &Idle::id); idle != m_idle->end()) {
            asset = idle->asset;
            m_idle->erase(idle);
        } else {
            asset = std::make_shared<const Asset>(load(id));
        }

        Handle handle(asset.get(), [id, asset, list = std::weak_ptr(m_idle), capacity = m_capacity](auto*) mutable {
            if (const auto idle = list.lock()) {
                idle->push_front({id, asset});
                if (idle->size() > capacity)
                    idle->pop_back();
            }
            asset.reset();
        });
        m_live[id] = handle;
        return handle;
    }

private:
    struct Idle {
        Id id;
        Handle asset;
    };

    std::size_t m_capacity;
    std::map<Id, std::weak_ptr<const Asset>> m_live;
    /// The most recently released first.
    std::shared_ptr<std::list<Idle>> m_idle = std::make_shared<std::list<Idle>>();
};

} // namespace quorvel
