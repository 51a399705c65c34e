/*
 * Dresses the special pack's screen for a PackType and runs the countdown of its deal. The themed
 * parts each pick their own colour, sprite, position or font when SetTheme is called, and an item
 * flagged for extras also refreshes the banner text. The banner's figures are random within fixed
 * limits, and some are stored so that they stay the same. The countdown measures from a start time
 * on the real-time clock, so it can be stopped and taken up again without losing its place.
 */
#include "store/packs/PackTheme.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

COMPONENT(SpecialPackExtras);
COMPONENT(PackThemeItem);
COMPONENT(PackThemeUIController);
COMPONENT(PackSaleFooter);

namespace {

struct Drawn {
    const char* key;
    // Both limits can be drawn.
    int least, most;
    /// Kept once drawn, or drawn anew while nothing is stored.
    bool kept;
};

using Extras = SpecialPackExtras;
// Each key that Number is given needs a row here.
const Drawn NUMBERS[] = {
    {Extras::PP_KEY_WELCOME_LIKE_PERCENTAGE, 75, 81, true},
    {Extras::PP_KEY_WELCOME_TAKE_PERCENTAGE, 62, 81, true},
    {Extras::PP_KEY_WELCOME_FRIEND_NUMBER, 5, 11, true},
    {Extras::PP_KEY_PREMIUM_LIKE_PERCENTAGE, 75, 81, false},
    {Extras::PP_KEY_PREMIUM_TAKE_PERCENTAGE, 62, 81, false},
    {Extras::PP_KEY_PREMIUM_FRIEND_NUMBER, 5, 11, true},
    {Extras::PP_KEY_CHRISTMAS_LIKE_PERCENTAGE, 75, 81, false},
    {Extras::PP_KEY_CHRISTMAS_TAKE_PERCENTAGE, 61, 81, false},
    {Extras::PP_KEY_CHRISTMAS_FRIEND_NUMBER, 5, 11, false},
};

// Picks one of three texts at random on each call, so the same pack may show another text next
// time. Only the two percentage texts get the percent suffix; the friends text takes the bare
// number.
std::string BannerText(const char* like, const char* take, const char* friends, const char* percent) {
    switch (Random::Range(0, 3)) {
    case 0:
        return TextStrings::GetFmt(TextId::ID_WELCOME_PACK_BANNERTEXT1, std::to_string(Extras::Number(like)) + percent);
    case 1:
        return TextStrings::GetFmt(TextId::ID_WELCOME_PACK_BANNERTEXT2, std::to_string(Extras::Number(take)) + percent);
    default: return TextStrings::GetFmt(TextId::ID_WELCOME_PACK_BANNERTEXT3, Extras::Number(friends));
    }
}

} // namespace

// The banner

int SpecialPackExtras::Number(std::string_view key) {
    // The key has to be one of those in NUMBERS, as the result of the search is used directly.
    const Drawn& number =
        *std::ranges::find(NUMBERS, key, [](const Drawn& each) { return std::string_view(each.key); });
    // A stored 0 counts as nothing stored.
    if (Prefs::Get(number.key) != Value(0))
        if (const auto stored = Prefs::GetLongWithin(number.key, number.least, number.most); stored != 0)
            return static_cast<int>(stored);
    // The upper bound of Range is left out of the draw, hence the + 1: limits of 5 and 11 give 5
    // to 11.
    const int drawn = Random::Range(number.least, number.most + 1);
    // A number that is not kept may differ at the next call, even within one session.
    if (number.kept)
        Prefs::SetInt(number.key, drawn);
    return drawn;
}

void SpecialPackExtras::SetTexts(PackType /*theme*/) {
    MotivationText->Set(GetWelcomePackBannerText());
}

std::string SpecialPackExtras::GetWelcomePackBannerText() {
    return BannerText(PP_KEY_WELCOME_LIKE_PERCENTAGE, PP_KEY_WELCOME_TAKE_PERCENTAGE, PP_KEY_WELCOME_FRIEND_NUMBER,
                      "%");
}

std::string SpecialPackExtras::GetPremiumPackBannerText() {
    return BannerText(PP_KEY_PREMIUM_LIKE_PERCENTAGE, PP_KEY_PREMIUM_TAKE_PERCENTAGE, PP_KEY_PREMIUM_FRIEND_NUMBER,
                      "%");
}

std::string SpecialPackExtras::GetChristmasPackBannerText() {
    return BannerText(PP_KEY_CHRISTMAS_LIKE_PERCENTAGE, PP_KEY_CHRISTMAS_TAKE_PERCENTAGE,
                      PP_KEY_CHRISTMAS_FRIEND_NUMBER, "");
}

// Themed parts

Color PackThemeItem::GetColor(PackType theme) const {
    switch (theme) {
    case PackType::WELCOME: return welcomeCol;
    case PackType::PREMIUM: return premiumCol;
    case PackType::INDEPENDENCE: return independenceCol;
    case PackType::CHRISTMAS: return christmasCol;
    default: return {1, 1, 1, 1};
    }
}

Sprite PackThemeItem::GetSprite(PackType theme) const {
    switch (theme) {
    case PackType::WELCOME: return welcome;
    case PackType::PREMIUM: return premium;
    case PackType::INDEPENDENCE: return independence;
    case PackType::CHRISTMAS: return christmas;
    default: return {};
    }
}

void PackThemeItem::SetTheme(PackType theme) {
    if (const auto image = GetComponent<Image>()) {
        // An item themes either its tint or its sprite, never both.
        if (isColor) {
            image->color = GetColor(theme);
        } else {
            // White leaves the sprite's own colours untinted.
            image->color = {1, 1, 1, 1};
            image->overrideSprite = GetSprite(theme);
        }
    }
    if (IsSplExtras && SpecialPackExtras)
        SpecialPackExtras->SetTexts(theme);
}

void PackThemeUIController::SetTheme(PackType theme) {
    if (setActive)
        Owner().SetActive(theme == uiTheme);
    // Themes other than WELCOME and PREMIUM share the third set, so INDEPENDENCE and NONE also
    // take the Christmas position, font and colour.
    const int choice = theme == PackType::WELCOME ? 0 : theme == PackType::PREMIUM ? 1 : 2;
    if (position)
        Owner().EnsureRect().SetAnchoredPosition(choice == 0   ? pos_welcome
                                                 : choice == 1 ? pos_premimum
                                                               : pos_christmas);
    if (setFont && textElement)
        textElement->SetFontMaterial(choice == 0 ? welcomeFont : choice == 1 ? premiumFont : christmasFont);
    if (setFontColor && textElement)
        textElement->SetColor(choice == 0 ? welcomeTextColor : choice == 1 ? premiumTextColor : christmasTextColor);
}

// The deal's countdown

float PackSaleFooter::Now() {
    return static_cast<float>(Time::Real());
}

// Whole minutes turned into seconds.
float PackSaleFooter::Duration() {
    return static_cast<float>(Random::Range(MIN_MINS, MAX_MINS) * 60);
}

// Does nothing if a countdown was begun before this call: StartCounter() sets started, while the
// overload with seconds sets only isRunning, so both are tested.
void PackSaleFooter::OnStart() {
    if (!std::exchange(started, true) && !isRunning)
        StartCounter();
}

// Resumes the current deal, or begins a new one when its time is up. With startTime 100 and
// duration 1800, a call at 500 has 400 elapsed and goes on with 1400 left; a call at 2000 is
// capped at 1800 and draws a new duration.
void PackSaleFooter::StartCounter() {
    started = true;
    const float elapsed = std::min(Now() - startTime, duration);
    // Exact comparison of floats works because min returns duration itself once the time is up.
    durationComplete = elapsed == duration;
    if (durationComplete) {
        startTime = Now();
        duration = Duration();
    }
    StartCounter(duration);
}

// Leaves startTime alone, so the seconds count from the start already held, not from this call.
void PackSaleFooter::StartCounter(float seconds) {
    Owner().SetActive(true);
    duration = seconds;
    currentTime = 0;
    isRunning = true;
    durationComplete = false;
    if (tweenMe)
        tweenMe->Show();
}

// Minutes do not roll over into hours: 125 gives 02 : 05 and 3600 gives 60 : 00.
std::string PackSaleFooter::Text(int secondsLeft) {
    return fmt::format("{} {:02} : {:02}", TextStrings::Get(TextId::ID_SPECIAL_DEAL), secondsLeft / 60,
                       secondsLeft % 60);
}

void PackSaleFooter::QelUpdate() {
    if (!isRunning)
        return;
    // Taken from the clock rather than summed per frame, so time spent without updates counts too.
    currentTime = std::min(Now() - startTime, duration);
    // The cast drops the fraction, so the text reads 00 : 00 during the last second.
    if (saleText)
        saleText->Set(Text(static_cast<int>(duration - currentTime)));
    if (currentTime < duration)
        return;
    if (tweenMe)
        tweenMe->Close();
    onDurationComplete.Raise();
    durationComplete = true;
    isRunning = false;
}

// Keeps startTime and duration, so that a later StartCounter() can take up the same deal.
void PackSaleFooter::OnDisable() {
    QelUpdater::OnDisable();
    isRunning = false;
}

} // namespace zorbel
