#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zorbel {

/// A stack from which any item can be taken out. An empty one answers with the type's default.
template <class T>
class QelStack {
public:
    /// The top is at the end.
    std::vector<T> items;

    void Push(T item) { items.push_back(std::move(item)); }
    T Peek() const { return IsEmpty() ? T() : items.back(); }

    T Pop() {
        T top = Peek();
        if (!IsEmpty())
            items.pop_back();
        return top;
    }

    /// Removes the oldest equal item.
    void Remove(const T& item) {
        if (const auto found = std::find(items.begin(), items.end(), item); found != items.end())
            items.erase(found);
    }

    bool IsEmpty() const { return items.empty(); }
    int Size() const { return static_cast<int>(items.size()); }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
};

} // namespace zorbel
