#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class SpriteRenderer;
struct GameViewLoop;

/// Gives the game scene the background of the level's region, and starts the level's music.
class LevelThemeManager : public Component {
public:
    static constexpr const char* DEFAULT_BG = "upper-beach";
    static constexpr const char* DEFAULT_CLIP = "Farm12";

    /// The music goes by the level's number, not by its view.
    bool useNewMusicFlow = true;
    std::vector<Ref<SpriteRenderer>> topBgs, walls;
    Color gray{0.1f, 0.1f, 0.1f, 0.6f}, black{0.1f, 0.1f, 0.1f, 1}, white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    FIELDS(useNewMusicFlow, topBgs, walls, gray, black, white, blue)

    static const std::vector<GameViewLoop>& views();
    /// The index wraps round the loop of views.
    void Activate(int index);
    /// The scene shows only the top picture.
    void Set(Sprite top, Sprite bottom = {}, Sprite pipe = {});
    void DelayCall(float delay, Action action);
    /// The name of a level's numbered track.
    static std::string NumberedClip(int level);

private:
    void OnEnable() override;
};

} // namespace zorbel
