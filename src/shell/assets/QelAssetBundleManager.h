#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"

#include <string>

namespace zorbel {

/// The one reader of the asset bundles.
// TODO(shell): the other getters, the remembered assets and the cache slot.
class QelAssetBundleManager : public QelSingleton<QelAssetBundleManager> {
public:
    AudioClip GetGameMusic(const std::string& fileName) { return AudioClip::Find(fileName); }
    AudioClip GetXmasMusic(const std::string& fileName) { return AudioClip::Find(fileName); }
};

} // namespace zorbel
