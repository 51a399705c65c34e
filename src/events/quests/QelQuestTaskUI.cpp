/*
 * Turns one quest task into a row of the pop-up. Initialize has SetTaskData choose the icon,
 * mission and help text by task type, then fills in the progress and shows the row. The help text
 * is kept in infoMessage until OnClick shows it in a dialog.
 */
#include "events/quests/QelQuestTaskUI.h"

#include "board/bubble/BubbleHolder.h"
#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/Extensions.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"

#include <algorithm>

namespace zorbel {

COMPONENT(QelQuestTaskUI);

namespace {

/// The colours that a bubble task can ask for, by identifier.
struct BubbleColour {
    const char* identifier;
    TextId mission, name;
};
// The order matters: an entry's position is also its index into the holder's normalBubbleSprites,
// so "2" takes sprite 1.
constexpr BubbleColour BUBBLE_COLOURS[] = {
    {"1", TextId::ID_QUEST_POP_YELLOW_BUBBLE, TextId::ID_YELLOW},
    {"2", TextId::ID_QUEST_POP_PINK_BUBBLE, TextId::ID_PINK},
    {"3", TextId::ID_QUEST_POP_GREEN_BUBBLE, TextId::ID_GREEN},
};
/// Below any boss rounding, a mini-boss task points at the first mini-boss level.
constexpr int FIRST_MINI_BOSS_LEVEL = 50;

} // namespace

void QelQuestTaskUI::Initialize(const QelQuestTask& task) {
    SetTaskData(task);
    fill->SetMaxRange(static_cast<float>(task.endCounter));
    // The cast avoids integer division: 50 of 200 gives 0.25, not 0. A target of 0 gives 1 instead
    // of dividing by zero.
    const float done = task.endCounter > 0 ? static_cast<float>(task.counter) / task.endCounter : 1;
    // Counters may pass their target, so 205 of 200 reads as completed rather than "205/200".
    if (task.IsCompleted()) {
        progress->Set(TextStrings::Get(TextId::ID_COMPLETED));
        fill->SetCurValue(1);
    } else {
        progress->Set(fmt::format("{}/{}", task.counter, task.endCounter));
        fill->SetCurValue(done);
    }
    // QelQuestUI switches all rows off before filling them, so each filled row must switch itself
    // on again.
    Owner().SetActive(true);
}

// An identifier that matches no known colour, dragon or boost returns early, leaving the icon and
// texts as they were.
void QelQuestTaskUI::SetTaskData(const QelQuestTask& task) {
    // A row can be filled again with another kind of task, which must not inherit a dragon's
    // level.
    targetDragonLevel.reset();
    const std::string target = std::to_string(task.endCounter);
    switch (task.type) {
    case QelQuestType::BUBBLE: {
        const auto colour = std::ranges::find_if(
            BUBBLE_COLOURS, [&](const BubbleColour& each) { return task.identifier == each.identifier; });
        if (colour == std::end(BUBBLE_COLOURS))
            return;
        const auto index = static_cast<std::size_t>(colour - std::begin(BUBBLE_COLOURS));
        // The holder may not exist where the pop-up opens, or may have too few sprites; the row
        // then keeps its icon and still gets its texts.
        if (BubbleHolder::HasInstance() && BubbleHolder::Instance()->normalBubbleSprites.size() > index)
            icon->sprite = BubbleHolder::Instance()->normalBubbleSprites[index];
        mission->Set(TextStrings::GetFmt(colour->mission, task.endCounter));
        infoMessage = Format(TextStrings::GetForCount(TextId::ID_QUEST_HELP_BUBBLE_DESCRIPTION, task.endCounter),
                             target, TextStrings::Get(colour->name));
        break;
    }
    case QelQuestType::DRAGON: {
        const auto theme = ParseEnum<EnemyTheme>(task.identifier);
        if (!theme)
            return;
        if (SpriteLoader::HasInstance())
            icon->sprite = SpriteLoader::Instance()->GetDragonIcon(*theme);
        const int highest = UnlockManager::MaxLevelUnlocked();
        const int bossLevel = GlobalData::GetPrevDragonLevel(highest, EnemyTheme::Boss);
        int level = bossLevel;
        // A mini-boss task points at the higher of two levels. With the boss locked and the
        // previous mini-boss level at 30, the floor of 50 wins; at 70, 70 wins. With the boss
        // unlocked, the floor is the boss level instead, so 90 against a boss level of 100 gives
        // 100.
        if (*theme == EnemyTheme::MiniBoss)
            level = std::max(GlobalData::GetPrevDragonLevel(highest, EnemyTheme::MiniBoss),
                             UnlockManager::IsUnlocked(EnemyTheme::Boss) ? bossLevel : FIRST_MINI_BOSS_LEVEL);
        targetDragonLevel = level;
        const std::string name = Extensions::GetName(*theme);
        mission->Set(
            Format(TextStrings::GetForCount(TextId::ID_QUEST_DEFEAT_AT_LEVEL, task.endCounter), target, name, level));
        infoMessage = TextStrings::GetFmt(TextId::ID_QUEST_HELP_DRAGON_DESCRIPTION, name, std::to_string(level));
        break;
    }
    case QelQuestType::BOOST: {
        const auto boost = ParseEnum<BoostType>(task.identifier);
        if (!boost)
            return;
        if (SpriteLoader::HasInstance())
            icon->sprite = SpriteLoader::Instance()->GetBoostIconSprite(*boost);
        // This name is for display; the identifier stays the enum's name, by which the task is
        // counted.
        const std::string name = Extensions::GetName(*boost);
        mission->Set(Format(TextStrings::GetForCount(TextId::ID_QUEST_USE_BOOST, task.endCounter), target, name));
        infoMessage =
            Format(TextStrings::GetForCount(TextId::ID_QUEST_HELP_BOOSTER_DESCRIPTION, task.endCounter), target, name);
        break;
    }
    // Star tasks have a single identifier, so there is nothing to parse.
    case QelQuestType::STARS:
        if (SpriteLoader::HasInstance())
            icon->sprite = SpriteLoader::Instance()->others.questStar;
        mission->Set(TextStrings::GetFmt(TextId::ID_QUEST_COLLECT_STARS, task.endCounter));
        infoMessage = TextStrings::GetFmt(TextId::ID_QUEST_HELP_STAR_DESCRIPTION, task.endCounter);
        break;
    // BABY_BIRD ends here with no icon or text set.
    default: break;
    }
}

// Explains the task on the map only; elsewhere the tap is ignored. The dialog reuses whatever icon
// the row shows now.
void QelQuestTaskUI::OnClick() {
    if (!Constants::Levels::IsMap())
        return;
    QelDialog::Instance()->Show({.text = infoMessage,
                                 .title = TextStrings::Get(TextId::ID_QUEST_INFO),
                                 .showClose = true,
                                 .icon = icon->sprite});
}

} // namespace zorbel
