#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Slider;
class VideoPlayer;

/// The screen of the video scene. It plays the story video once the transition has lifted, then returns to the menu.
class VideoPlayerUI : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Slider> slider;
    MaybeRef<SceneObject> skipBtn;
    FIELDS(player, slider, skipBtn)

    void StopPlaying();
    ACTIONS(StopPlaying)

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnPrepared();
    void OnError(std::string reason);
    Routine Play();
};

} // namespace zorbel
