#pragma once

#include "foundation/QelSingleton.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zorbel {

/// Values by name that last until the game ends. Asking for another type than the stored one throws std::bad_any_cast.
class InMemoryMap : public QelSingleton<InMemoryMap> {
public:
    void Set(const std::string& key, std::any value) { map[key] = std::move(value); }

    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto entry = map.find(key);
        if (entry == map.end() || !entry->second.has_value())
            return std::nullopt;
        return std::any_cast<T>(entry->second);
    }

    template <class T>
    T Get(const std::string& key, T fallback) const {
        return Get<T>(key).value_or(std::move(fallback));
    }

    void Init() override;

private:
    std::map<std::string, std::any> map;
};

} // namespace zorbel
