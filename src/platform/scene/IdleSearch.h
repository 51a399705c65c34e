#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zorbel {

/// Finds what a search of a pool from its start for the first entry that `isIdle` takes would find, where `isIdle`
/// asks only whether the entry's object lives and is inactive itself. The entries before the one last found were all
/// busy then, and stay so until an object is made inactive, so they are looked at again only after that: a chain's
/// pools of bursts and scores hold a few hundred objects, most of them busy, and looking at each is a miss of the
/// cache. For a pool that only grows at its end.
class IdleSearch {
public:
    template <class Pool, class IsIdle>
    auto Find(Pool& pool, IsIdle isIdle) {
        if (std::exchange(deactivationsAt, deactivations) != deactivations || from > pool.size())
            from = 0;
        const auto found = std::find_if(pool.begin() + static_cast<std::ptrdiff_t>(from), pool.end(), isIdle);
        from = static_cast<std::size_t>(found - pool.begin());
        return found;
    }

    /// Told by `SceneObject::SetActive` of each object that it makes inactive.
    static void Deactivated() { ++deactivations; }

private:
    static inline unsigned long deactivations = 0;

    std::size_t from = 0;
    unsigned long deactivationsAt = 0;
};

} // namespace zorbel
