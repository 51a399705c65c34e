#pragma once

#include "foundation/utility/QelPivot.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class CustomToggle;
class DisableTouchScroller;
class Image;
class LayoutGroup;
class PlaneTweener;
class QelText;
class RectTransform;
class Skeleton;

/// The settings pop-up: music and sound, the player's avatar and name, the level being played, and the ways to the
/// other settings and out of the scene. Opening it in a level pauses the level; its close button resumes it.
class SettingToggle : public Component {
public:
    /// The top margin of the content in an endless run, which shows less, and elsewhere.
    static constexpr float ENDLESS_TOP_MARGIN = 143, USUAL_TOP_MARGIN = 162;

    Ref<CustomToggle> MusicToggle, SoundToggle;
    Ref<DisableTouchScroller> disableTouchScroller;
    Ref<SceneObject> levelNumber;
    Ref<QelText> levelLabel, levelTxt;
    /// The golden name is for owners of the pass.
    Ref<QelText> playerName, goldenPlayerName;
    Ref<SceneObject> playerProfilePanel, levelPanel, helpOrContactPanel;
    Ref<SceneObject> restartBtn, contactUsBtn, connectBtn;
    Ref<Image> avtaarIcon, avtaarIconFrame, avtaarIconBg;
    Ref<Skeleton> avtaarSkeleton;
    Ref<LayoutGroup> contentLayoutGroup;
    FIELDS(MusicToggle, SoundToggle, disableTouchScroller, levelNumber, levelLabel, levelTxt, playerName,
           goldenPlayerName, playerProfilePanel, levelPanel, helpOrContactPanel, restartBtn, contactUsBtn, connectBtn,
           avtaarIcon, avtaarIconFrame, avtaarIconBg, avtaarSkeleton, contentLayoutGroup)

    void Show(QelPivot pivot);
    /// Destroys the view once it has closed, and has the host forget it.
    void Close();

    void SetMusicEnable(bool on);
    void SetSoundEnable(bool on);
    void SetRecordingEnable(bool on);
    void OnSubSettingBtnClick();
    void OnProfileBtnClick();
    void OnConnectClick();
    ACTIONS(Close, SetMusicEnable, SetSoundEnable, SetRecordingEnable, OnSubSettingBtnClick, OnProfileBtnClick,
            OnConnectClick)

    /// What the level panel reads: the title of a special level, or the number with two digits at least, which
    /// follows the word "Level".
    struct LevelTitle {
        std::string text;
        bool numbered = false;
    };
    static LevelTitle CurrentLevelTitle();

private:
    void OnCreate() override;
    void OnEnable() override;

    void UpdateAvtaarId();
    void UpdateAvtaarName(const std::string& name);
    void OnLogin();
    void ShowLevel(bool inGame);
    void ShowPassLook();

    Ref<PlaneTweener> content;
    Ref<RectTransform> myRect;
};

} // namespace zorbel
