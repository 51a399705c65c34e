/*
 * Fills in rows of stars and writes star totals. A row gets its empty stars at creation, and
 * SetStars later turns on the filled child of each star that was won. The two totals read the same
 * stored count: one is rewritten when its Show is called, the other when TotalStarsUpdate is
 * raised while it is enabled.
 */
#include "shell/map/worlds/StarDisplays.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(LevelStars);
COMPONENT(TotalStarButton);
COMPONENT(TotalStarsCounter);

namespace {

constexpr int STARS_PER_LEVEL = 3;
constexpr float STAR_SCALE = 0.9f;

} // namespace

void LevelStars::OnCreate() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Images past the third keep their own sprite but are still scaled.
        if (i < STARS_PER_LEVEL)
            stars[i]->sprite = SpriteLoader::Instance()->emptyStar;
        stars[i]->Owner().SetLocalScale(STAR_SCALE);
    }
}

void LevelStars::SetStars(int star, int /*level*/) {
    // A count above the row's length stops at its end, and 0 changes nothing. Stars are only
    // turned on here, not off.
    for (int i = 0; i < star && i < std::ssize(stars); ++i) {
        const auto fill = stars[i]->Owner().Child(0);
        fill->GetComponent<Image>()->sprite = SpriteLoader::Instance()->fillStar;
        fill->SetActive(true);
    }
}

int TotalStarButton::GetStarCountForRegion(int level) {
    // Rounds the level up to the end of its world. With worlds of 20 levels, level 20 gives (19 /
    // 20 + 1) * 20 * 3 = 60 and level 21 gives 120.
    return ((level - 1) / UnlockManager::WORLD_SIZE + 1) * UnlockManager::WORLD_SIZE * STARS_PER_LEVEL;
}

int TotalStarButton::TotalLevels() {
    return GetStarCountForRegion(UnlockManager::MaxLevelUnlocked());
}

void TotalStarButton::OnStart() {
    totalStars = LevelPlayerPrefs::GetTotalStars();
}

void TotalStarButton::Show() {
    totalStars = LevelPlayerPrefs::GetTotalStars();
    // While a recount is pending, neither the text nor the panel changes, so Show has to be called
    // again afterwards.
    if (LevelPlayerPrefs::TotalStarsUpdatePending)
        return;
    starTxt->Set(fmt::format("<color=#FACF00FF>{}</color>/{}", totalStars, TotalLevels()));
    tweenMe->Show();
}

void TotalStarButton::Close(Action callback) {
    tweenMe->Close([view = Ref(&tweenMe->Owner()), callback] {
        view->SetActive(false);
        if (callback)
            callback();
    });
}

void TotalStarsCounter::OnStart() {
    totalStars = LevelPlayerPrefs::GetTotalStars();
    // Read only at start, so a recount changes just the first number. With 12 levels unlocked the
    // second is 36.
    totalLevels = std::min(LevelPlayerPrefs::GetMaxUnlockedLevel(), GlobalData::MAX_LEVEL);
    Show();
}

void TotalStarsCounter::OnEnable() {
    LevelPlayerPrefs::TotalStarsUpdate.AddOnce(this, &TotalStarsCounter::NoteTotalStars);
}

void TotalStarsCounter::OnDisable() {
    LevelPlayerPrefs::TotalStarsUpdate.Remove(this, &TotalStarsCounter::NoteTotalStars);
}

void TotalStarsCounter::NoteTotalStars() {
    totalStars = LevelPlayerPrefs::GetTotalStars();
    Show();
}

void TotalStarsCounter::Show() {
    Set(fmt::format("{}/{}", totalStars, totalLevels * STARS_PER_LEVEL));
}

} // namespace zorbel
