#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <map>
#include <string>

namespace zorbel {

/// Loads from the built-in resources by path. With `memory`, what it finds (even nothing) is kept for good.
class ResourceLoader : public QelSingleton<ResourceLoader> {
public:
    Ref<SceneObject> GetObj(const std::string& name, bool memory);
    Sprite GetSprite(const std::string& name, bool memory);
    Texture GetTexture(const std::string& name, bool memory);
    AudioClip GetAudio(const std::string& name, bool memory);
    /// Calls back at once with a clip that is kept, otherwise in a later frame.
    void GetAudioAsync(std::function<void(const AudioClip&)> callback, const std::string& name, bool memory);

private:
    Routine LoadAudio(std::function<void(const AudioClip&)> callback, std::string name, bool memory);

    std::map<std::string, AudioClip> loadedClips;
    std::map<std::string, Sprite> loadedSprites;
    std::map<std::string, Texture> loadedTextures;
    std::map<std::string, Ref<SceneObject>> loadedGameObjs;
};

} // namespace zorbel
