#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Scenes.h"
#include "village/duel/StarDuelData.h"

#include <optional>
#include <string>

namespace zorbel {

/// The star duel: 24 hours against one generated opponent, counting stars or, every other duel, gold pins. The
/// opponent gains on the player at map visits by rules of its kind and rests while the player is away. A player not
/// behind at the end collects a prize, and the next map visit starts the next duel.
class StarDuelController : public QelSingleton<StarDuelController> {
public:
    static constexpr const char* PP_PLAYER_PROGRESS = "StarDuelController.PlayerProgress";
    static constexpr const char* PP_LAST_EVENT = "StarDuelController.LastEvent";

    std::optional<StarDuel::StarDuelData> starDuelData;
    bool CanShowEventEndPopUp = false;
    StarDuel::BotType lastOpponentType = StarDuel::BotType::None;
    bool playerWonLastDuel = false;

    static DateTime Now();
    bool IsEventLive() const;
    bool CanShowEventStartPopUp() const;
    /// The current duel's kind; a duel must exist.
    ::zorbel::DuelType DuelType() const { return starDuelData->Type; }
    StarDuel::BotType OpponentType() const { return starDuelData->OpponentData.Type; }
    std::string OpponentName() const { return starDuelData ? starDuelData->OpponentData.Name : std::string(); }
    int OpponentAvtaarId() const { return starDuelData ? starDuelData->OpponentData.AvtaarId : 0; }
    int OpponentStars() const { return starDuelData ? starDuelData->OpponentData.TotalStars : 0; }
    int PlayerStars() const { return starDuelData ? starDuelData->MyStars.GetStars() : 0; }
    /// Zero without a duel.
    TimeSpan GetRemainingTime() const;
    TimeSpan GeTimeSpanForEventStart() const;
    void AddMyStars(int level, int stars);
    void AddMyGoldPins(int level);
    void ShowEventInfoPopUp();
    void ShowEventEndPopUp();
    void FinishEvent();
    bool CanStartNewEvent() const;
    void StartNewEvent();
    /// The testers' duels: each replaces the duel with a new one of that kind against that opponent, leaving the kind
    /// of the last duel as it is.
    void TestPassiveBot() { StartDuel(::zorbel::DuelType::Stars, StarDuel::BotType::Passive); }
    void TestGoodBot() { StartDuel(::zorbel::DuelType::Stars, StarDuel::BotType::Chaser_Good); }
    void TestActiveBot() { StartDuel(::zorbel::DuelType::Stars, StarDuel::BotType::Chaser_Active); }
    void TestPassiveBotGoldPin() { StartDuel(::zorbel::DuelType::GoldPin, StarDuel::BotType::Passive); }
    void TestGoodBotGoldPin() { StartDuel(::zorbel::DuelType::GoldPin, StarDuel::BotType::Chaser_Good); }
    void TestActiveBotGoldPin() { StartDuel(::zorbel::DuelType::GoldPin, StarDuel::BotType::Chaser_Active); }
    void UpdateStarsOfOpponent();
    /// What a map visit does: ends a duel whose day is over, starts a new one or lets the opponent play.
    void OnMapLoaded();

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    void StartDuel(::zorbel::DuelType kind, StarDuel::BotType opponent);
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void NoteTheEnd();
    void ScheduleNotifications();

    bool isOpponentActiveSet = false;
    bool skipSession = false;
    DateTime appCloseTime;
};

} // namespace zorbel
