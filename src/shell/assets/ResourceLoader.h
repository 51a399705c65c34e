#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <string>

namespace zorbel {

/// Loads from the built-in resources by path; with `memory`, what it loads is kept.
// TODO(shell): the other getters and the caches.
class ResourceLoader : public QelSingleton<ResourceLoader> {
public:
    Sprite GetSprite(const std::string& name, bool /*memory*/) { return Sprite::Find(name); }
    void GetAudioAsync(std::function<void(const AudioClip&)> callback, const std::string& name, bool /*memory*/) {
        CallAfter(0, [callback, name] { callback(AudioClip::Find(name)); });
    }
};

} // namespace zorbel
