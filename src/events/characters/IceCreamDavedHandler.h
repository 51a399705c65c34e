#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Skeleton;

/// The penguin of an ice-cream level: he walks in holding up two cones, hands out the flavours of the trapped
/// bubbles, and catches each freed scoop on his cones by turns. He cheers a win and weeps at a loss.
class IceCreamDavedHandler : public QelSingletonScene<IceCreamDavedHandler> {
public:
    static constexpr int FLAVOURS = 10;
    static constexpr const char* ICE_CREAM_PREFIX = "IcecreamMode-";
    static constexpr const char* ENTRY = "IcecreamMode-Entry";
    static constexpr const char* ENTRY_IDLE = "IcecreamMode-EntryIdle";
    static constexpr const char* IDLE = "IcecreamMode-Idle";
    static constexpr const char* IDLE_DROP = "IcecreamMode-ItemDrop";
    static constexpr const char* CONTINUE = "IcecreamMode-Continue";
    static constexpr const char* HAPPY = "IcecreamMode-Happy";
    static constexpr const char* LOSE = "IcecreamMode-Lose";
    static constexpr const char* EXIT = "IcecreamMode-Exit";

    Ref<Skeleton> skeletoneAnimation;
    /// Shown where a scoop lands.
    Ref<SceneObject> PFX;
    /// Five places on the left cone from the bottom up, then five on the right.
    std::vector<Ref<SceneObject>> Scoops;
    FIELDS(skeletoneAnimation, PFX, Scoops)

    /// Each flavour once in a shuffled order, and then the last again and again.
    int GetScoopIndex();
    /// The place for the next scoop, on the two cones by turns.
    Ref<SceneObject> GetTarget();
    void OnScoopLanded(Vec3 position);

    void GameEnded(bool won);
    void OnGameContinue();
    void IdleAnimation();

    /// Empty until the level ends.
    std::optional<bool> isGameWon;

private:
    void OnStart() override;
    Routine SetUp();
    void Play(const char* animation);
    void PlayLater(const char* animation, float seconds);
    void OnAnimationComplete(const std::string& name);

    std::array<int, FLAVOURS> randomScoops{};
    int randomScoopCounter = -1;
    int counter = -1, left = 0, right = FLAVOURS / 2;
};

} // namespace zorbel
