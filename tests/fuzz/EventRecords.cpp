// The records of the timed and live events that the game keeps in its preference store.
#include "Fuzzing.h"
#include "events/SeasonalRewardUI.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/liveops/LiveOpsModel.h"
#include "events/quests/QelQuest.h"
#include "events/short/PowerUpRushManager.h"
#include "events/short/ShortEventRecord.h"
#include "events/thief/CatchTheThiefController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    fuzzing::ReadRecord<CoinBonanzaEventData>(text, [](const CoinBonanzaEventData& bonanza) {
        (void)bonanza.IsLive();
        (void)bonanza.TotalCollectedCoins();
        (void)bonanza.TotalTimePassed();
    });
    fuzzing::ReadRecord<BuildOClockEvent>(text, [](BuildOClockEvent& event) {
        (void)event.IsLive();
        (void)event.TotalTimePassed();
        (void)event.ToString();
        event.FinishEvent();
    });
    fuzzing::ReadRecord<LiveOpsModel>(text, [](const LiveOpsModel& live) {
        (void)live.HasLiveEvent();
        (void)LiveOpsModel::GetFoodItemTargets(live.FeedingFrenzyStage);
    });
    fuzzing::ReadRecord<QelQuest>(text, [](QelQuest& quest) {
        (void)quest.IsActive();
        (void)quest.IsCompleted();
        (void)quest.GetTimeRemaining();
        for (const QelQuestTask& task : quest.tasks)
            (void)task.ToString();
        if (!quest.tasks.empty())
            quest.UpdateTask(quest.tasks.front().type, quest.tasks.front().identifier, 1);
    });
    fuzzing::ReadRecord<PowerUpRushManager::PowerUpRushEventData>(
        text, [](const PowerUpRushManager::PowerUpRushEventData& rush) {
            (void)rush.IsLive();
            (void)rush.TotalTimePassed();
        });
    fuzzing::ReadRecord<ShortEventRecord>(text, [](const ShortEventRecord& event) {
        (void)event.IsLive();
        (void)event.TotalTimePassed();
        (void)event.Remaining();
    });
    fuzzing::ReadRecord<CatchTheThiefEventModel>(text, [](CatchTheThiefEventModel& thief) {
        (void)thief.IsLive();
        (void)thief.IsHalfEventFinish();
        (void)thief.TotalTimePassed();
        thief.FinishEvent();
    });
    fuzzing::ReadRecord<SeasonalRewardUI::SeasonalEventStatus>(text);
    return 0;
}
