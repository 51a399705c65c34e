#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "play/GameType.h"

namespace zorbel {

class Label;

/// Asks whether to restart the level for a life. A wager or love-tale level has none: its events settle a retry
/// themselves, and a life would buy one that they never see.
class RestartLevelButton : public QelButtonInteractable {
public:
    void OnClick() override;

protected:
    void OnEnable() override;
};

/// Mirrors the cannon's count of balls.
class BubbleCountUpdater : public QelUpdater {
public:
    Ref<Label> countText;
    FIELDS(countText)

private:
    void OnStart() override { QelUpdate(); }
    void QelUpdate() override;
};

/// Keeps the board from taking touches while it is enabled.
class DisableGameTouch : public Component {
private:
    void OnFrame() override;
    void OnDisable() override;
};

/// In a game scene, hides its object unless the game is of its type.
class GameTypeObject : public Component {
public:
    GameType gameType = GameType::Normal;
    FIELDS(gameType)

private:
    void OnEnable() override;
};

} // namespace zorbel
