#pragma once

#include "events/PackType.h"
#include "foundation/loop/QelUpdater.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ActionList.h"
#include "platform/ui/Label.h"

#include <string>
#include <string_view>

namespace zorbel {

class QelText;
class TweenMe;

/// The social-proof line of a pack: how many liked or took it, numbers drawn once and kept.
class SpecialPackExtras : public Component {
public:
    static constexpr const char* PP_KEY_WELCOME_LIKE_PERCENTAGE = "SpecialPackExtras.WelcomeLikePercentage";
    static constexpr const char* PP_KEY_WELCOME_TAKE_PERCENTAGE = "SpecialPackExtras.WelcomeTakePercentage";
    static constexpr const char* PP_KEY_WELCOME_FRIEND_NUMBER = "SpecialPackExtras.WelcomeFrndNum";
    static constexpr const char* PP_KEY_PREMIUM_LIKE_PERCENTAGE = "SpecialPackExtras.PremLikePercentage";
    static constexpr const char* PP_KEY_PREMIUM_TAKE_PERCENTAGE = "SpecialPackExtras.PremTakePercentage";
    // The premium and Christmas friend keys are crossed, as earlier versions stored them.
    static constexpr const char* PP_KEY_PREMIUM_FRIEND_NUMBER = "SpecialPackExtras.ChrisFrndNum";
    static constexpr const char* PP_KEY_CHRISTMAS_LIKE_PERCENTAGE = "SpecialPackExtras.ChrisLikePercentage";
    static constexpr const char* PP_KEY_CHRISTMAS_TAKE_PERCENTAGE = "SpecialPackExtras.ChrisTakePercentage";
    static constexpr const char* PP_KEY_CHRISTMAS_FRIEND_NUMBER = "SpecialPackExtras.PremFrndNum";

    Ref<QelText> MotivationText;
    FIELDS(MotivationText)

    void SetTexts(PackType theme);
    /// The number stored under one of the keys above, drawn when there is none. One outside what is drawn for it is
    /// damaged: taken from the last good copy where that holds one within, else drawn anew.
    static int Number(std::string_view key);
    static std::string GetWelcomePackBannerText();
    static std::string GetPremiumPackBannerText();
    static std::string GetChristmasPackBannerText();
};

/// A picture or colour of a pack dialog that follows the pack's theme.
class PackThemeItem : public Component {
public:
    Sprite welcome, premium, christmas, independence;
    bool IsSplExtras = false;
    MaybeRef<SpecialPackExtras> SpecialPackExtras;
    bool isColor = false;
    Color welcomeCol{1, 1, 1, 1}, premiumCol{1, 1, 1, 1}, christmasCol{1, 1, 1, 1}, independenceCol{1, 1, 1, 1};
    FIELDS(welcome, premium, christmas, independence, IsSplExtras, SpecialPackExtras, isColor, welcomeCol, premiumCol,
           christmasCol, independenceCol)

    void SetTheme(PackType theme);
    Color GetColor(PackType theme) const;
    Sprite GetSprite(PackType theme) const;
};

/// A part of a pack dialog that is shown, placed or coloured for one theme.
class PackThemeUIController : public Component {
public:
    bool position = false, setActive = false, setFont = false, setFontColor = false;
    PackType uiTheme = PackType::WELCOME;
    Vec2 pos_welcome{0}, pos_premimum{0}, pos_christmas{0};
    MaybeRef<QelText> textElement;
    /// The look of the letters for each theme; any other than welcome and premium takes the Christmas one.
    FontMaterial welcomeFont, premiumFont, christmasFont;
    Color welcomeTextColor{1, 1, 1, 1}, premiumTextColor{1, 1, 1, 1}, christmasTextColor{1, 1, 1, 1};
    FIELDS(position, setActive, setFont, setFontColor, uiTheme, pos_welcome, pos_premimum, pos_christmas, textElement,
           welcomeFont, premiumFont, christmasFont, welcomeTextColor, premiumTextColor, christmasTextColor)

    void SetTheme(PackType theme);
};

/// The countdown to the end of a pack's deal. All pack dialogs share one, on real time since the app started: the
/// first dialog of a run starts it at three to nine minutes, later ones go on with it, and once it has run out the
/// next dialog starts a new one.
class PackSaleFooter : public QelUpdater {
public:
    static constexpr int MIN_MINS = 3, MAX_MINS = 10;

    MaybeRef<QelText> saleText;
    MaybeRef<TweenMe> tweenMe;
    ActionList<> onDurationComplete;
    FIELDS(saleText, tweenMe, onDurationComplete)

    static inline float startTime = 0, duration = 0;
    static inline bool durationComplete = true;

    /// Seconds: a whole number of minutes from `MIN_MINS` to `MAX_MINS` less one.
    static float Duration();
    void StartCounter();
    void StartCounter(float seconds);
    /// What the footer reads with that many seconds left.
    static std::string Text(int secondsLeft);

private:
    void OnStart() override;
    void OnDisable() override;
    void QelUpdate() override;
    static float Now();

    bool isRunning = false, started = false;
    float currentTime = 0;
};

} // namespace zorbel
