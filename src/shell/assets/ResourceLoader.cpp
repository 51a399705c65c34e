/*
 * Looks up assets by path through one helper, `Fetch`, with a separate map for each kind. Nothing
 * here removes an entry, so `memory` suits assets that are wanted throughout the run.
 */
#include "shell/assets/ResourceLoader.h"

#include "platform/assets/Resources.h"

namespace zorbel {
namespace {

template <class Asset, class Load>
Asset Fetch(std::map<std::string, Asset>& cache, const std::string& name, bool memory, Load load) {
    // The map is consulted whatever `memory` says; the flag only decides whether a new result is
    // stored.
    if (const auto kept = cache.find(name); kept != cache.end())
        return kept->second;
    Asset asset = load(name);
    if (memory)
        cache.emplace(name, asset);
    return asset;
}

} // namespace

COMPONENT(ResourceLoader);

Ref<SceneObject> ResourceLoader::GetObj(const std::string& name, bool memory) {
    return Fetch(loadedGameObjs, name, memory, [](const std::string& path) { return Resources::LoadTemplate(path); });
}

Sprite ResourceLoader::GetSprite(const std::string& name, bool memory) {
    return Fetch(loadedSprites, name, memory, &Sprite::Find);
}

Texture ResourceLoader::GetTexture(const std::string& name, bool memory) {
    // Keeps the texture only: the sprite it came from is not added to `loadedSprites`.
    return Fetch(loadedTextures, name, memory, [](const std::string& path) { return Sprite::Find(path).GetTexture(); });
}

AudioClip ResourceLoader::GetAudio(const std::string& name, bool memory) {
    return Fetch(loadedClips, name, memory, &AudioClip::Find);
}

void ResourceLoader::GetAudioAsync(std::function<void(const AudioClip&)> callback, const std::string& name,
                                   bool memory) {
    StartRoutine(LoadAudio(std::move(callback), name, memory));
}

// Takes its arguments by value because the routine may outlive the call that started it, and
// references would then dangle.
Routine ResourceLoader::LoadAudio(std::function<void(const AudioClip&)> callback, std::string name, bool memory) {
    if (!loadedClips.contains(name))
        co_await NextFrame();
    callback(GetAudio(name, memory));
}

} // namespace zorbel
