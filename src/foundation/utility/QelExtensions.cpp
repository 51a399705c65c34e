/*
 * Formats times, dates and prices, shuffles, turns text for right-to-left labels, counts days, and
 * looks up flags, sprites and query parameters. The functions keep nothing between calls but
 * constant tables. Both flag functions go through FindFlag and both pivot functions through
 * PointsOf, so a change there reaches the two of them. Shuffles take their seed from Clock, while
 * IsDayDifference asks UnbiasedTime.
 */
#include "foundation/utility/QelExtensions.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/time/Interval.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/CountryCodes.h"
#include "foundation/utility/QelStringLib.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace zorbel::QelExtensions {
namespace {

constexpr int MICRO = 1'000'000;
constexpr int FIRST_ANIMATED_AVATAR = 101;
constexpr int LAST_ANIMATED_AVATAR = 106;
constexpr std::string_view FLAG_FOLDER = "Flags/";
constexpr std::string_view UNKNOWN_FLAG = "Flags/Country";

constexpr std::pair<std::string_view, std::string_view> FullToHalfWidthSymbolMap[] = {
    {"\uFF04", "$"}, {"\uFFE5", "\u00A5"}, {"\uFFE1", "\u00A3"}, {"\uFFE0", "\u00A2"}, {"\uFFE6", "\u20A9"}};

// Both points are fractions of an area with (0, 0) at its bottom left and (1, 1) at its top right;
// `outside` lies 0.25 above or below it.
struct PivotPoints {
    QelPivot pivot;
    Vec2 outside;
    Vec2 corner;
};

PivotPoints PointsOf(QelPivot pivot) {
    static const PivotPoints CORNERS[] = {
        {QelPivot::TopLeft, {-0.2f, 1.25f}, {0, 1}},         {QelPivot::TopCenter, {0.5f, 1.25f}, {0.5f, 1}},
        {QelPivot::TopRight, {1.2f, 1.25f}, {1, 1}},         {QelPivot::BottomLeft, {-0.2f, -0.25f}, {0, 0}},
        {QelPivot::BottomCenter, {0.5f, -0.25f}, {0.5f, 0}}, {QelPivot::BottomRight, {1.2f, -0.25f}, {1, 0}}};
    const auto* found = std::ranges::find(CORNERS, pivot, &PivotPoints::pivot);
    return found != std::end(CORNERS) ? *found : PivotPoints{pivot, Vec2(0.5f), Vec2(0.5f)};
}

// An empty sprite means that there is no flag: GetFlag then puts in its fallback and IsFlagPresent
// answers false.
Sprite FindFlag(std::string code) {
    // "Country" stands for a player whose device names no country.
    if (code.empty() || Strings::EqualsIgnoreCase(code, "Unknown") || code == "Country")
        return {};
    // The table is asked first and matches letter case exactly. A code that it lacks goes on to
    // ConvertToISO2Country, which passes two-letter codes through and logs those it cannot map.
    if (const auto known = CountryCodes::ISO3_TO_ISO2.find(code); known != CountryCodes::ISO3_TO_ISO2.end())
        code = known->second;
    return Sprite::Find(std::string(FLAG_FOLDER) + Strings::ToLower(QelStringLib::ConvertToISO2Country(code)));
}

/// Blanks and the marks that close a phrase. Beside right-to-left letters they belong to the sentence, not to a Latin
/// run: a full stop or a colon stays by the word it follows.
bool IsPhraseMark(char32_t character) {
    return IsNeutralASCII(character) || std::u32string_view(U".,:;!?").find(character) != std::u32string_view::npos;
}

} // namespace

std::string ToQelString(TimeSpan span) {
    constexpr int DAYS_SHOWN_FROM = 4;
    // A span that has run out counts as zero, so no minus sign reaches the formats.
    span = std::max(span, TimeSpan::Zero());
    if (span.Days() >= DAYS_SHOWN_FROM)
        return GameHooks::daysCount ? GameHooks::daysCount(span.Days()) : Format("{0} days", span.Days());
    // Hours are counted in total, not within the day, since spans below four days reach this line:
    // 3 days and 2 hours start with "74".
    if (span.TotalHours() >= 1)
        return Format("{0:00}:{1:00}:{2:00}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
    return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string ToQelString(DateTime date) {
    return date.ToString("s");
}
std::string ToQelUtcString(DateTime date) {
    return date.ToString("u");
}
std::string ToQelString(const Interval& interval) {
    return Format("[{0}:{1}]", interval.start, interval.end);
}
std::string ToLevelString(int level) {
    return ToText(level, "D4");
}
std::string ToBallsString(int balls) {
    return ToText(balls, "D3");
}

float FromMicro(std::int64_t price) {
    // The remainder is taken before the conversion: a float cannot hold a large price to the millionth.
    const std::int64_t whole = price / MICRO;
    // Quotient and remainder have the same sign, so the parts add up for negative prices too:
    // -1,500,000 gives -1 and -0.5.
    return static_cast<float>(whole) + static_cast<float>(price % MICRO) / MICRO;
}

std::string ByteArrayToString(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += ToText(byte, "X2");
    return text;
}

void ShuffleIndices(int count, const std::function<void(int, int)>& swap) {
    RandomGenerator generator(Clock::Now().Millisecond());
    // Each round fills the last open place with one of the elements up to and including it, then
    // leaves that place alone. A swap may name the same place twice.
    for (; count > 1; --count)
        swap(generator.Range(0, count), count - 1);
}

// Deals each character to one of two groups and joins them, so the order within a group stays. If
// "abcd" draws 0, 1, 0, 1, the groups are "ac" and "bd" and the result is "bdac".
std::string ShuffleString(std::string_view text) {
    RandomGenerator generator(Clock::Now().Ticks());
    std::string groups[2];
    for (const char32_t character : Strings::ToUtf32(text))
        groups[generator.Range(0, 2)] += Strings::ToUtf8(character);
    std::string shuffled = groups[1] + groups[0];
    QelLog::Info("String = {}", text);
    QelLog::Info("Random String = {}", shuffled);
    return shuffled;
}

bool IsAnimatedPlayer(int avatarId) {
    return avatarId >= FIRST_ANIMATED_AVATAR && avatarId <= LAST_ANIMATED_AVATAR;
}
bool IsWelcomePack(std::string_view productId) {
    return productId == "WelcomePack" || productId == "WelcomePack1";
}

std::string ValidateRTL(std::string_view text) {
    std::u32string characters = Strings::ToUtf32(text);
    // A text of Latin characters alone is turned from its first non-blank on. Among right-to-left letters each Latin
    // run is turned whole but for the blanks and phrase marks at its two ends, which keep their places.
    const bool latinOnly = std::ranges::all_of(characters, IsASCII);
    auto start = std::ranges::find_if(characters, IsASCII);
    while (start != characters.end()) {
        // `end` may move back over closing marks, while `next` keeps the true end of the run, from
        // where the search for the following one resumes.
        const auto next = std::find_if_not(start, characters.end(), IsASCII);
        auto end = next;
        if (latinOnly) {
            start = std::find_if_not(start, end, IsNeutralASCII);
        } else {
            start = std::find_if_not(start, end, IsPhraseMark);
            // Between right-to-left words, " Level 5: " becomes " 5 leveL: ". In a run of marks
            // alone `start` has already reached `end`, and the check keeps the loop from stepping
            // back past it.
            while (end != start && IsPhraseMark(*(end - 1)))
                --end;
        }
        std::reverse(start, end);
        start = std::find_if(next, characters.end(), IsASCII);
    }
    return Strings::ToUtf8(characters);
}

void Swap(std::u32string& characters, int start, int end) {
    for (; start < end; ++start, --end)
        std::swap(characters.at(start), characters.at(end));
}

std::string Reverse(std::string_view text) {
    std::u32string characters = Strings::ToUtf32(text);
    std::ranges::reverse(characters);
    return Strings::ToUtf8(characters);
}

std::string QelNormalize(std::string_view text) {
    std::string normalized = Strings::NormalizeCompatibility(text);
    for (const auto& [fullWidth, halfWidth] : FullToHalfWidthSymbolMap)
        normalized = Strings::Replace(normalized, fullWidth, halfWidth);
    return normalized;
}

std::string TruncateMaxLength(std::string_view text, int maxLength) {
    return Strings::Substring(text, 0, maxLength);
}

// Compares with fractions of a day: 25 hours are more than 1 day, exactly 24 hours are not.
bool IsDayDifference(DateTime date, int days) {
    return (UnbiasedTime::UtcNow() - date).TotalDays() > days;
}

// Counts finished days, so the time of day drops out: 2000-01-02 at 23:00 gives 1.
int GetNumDays(DateTime date) {
    static const DateTime QEL_EPOCH_DATE(2000, 1, 1);
    return (date - QEL_EPOCH_DATE).Days();
}

DateTime NextDay(DateTime date, DayOfWeek day) {
    // Adding 6 before the remainder and 1 after it keeps the step between 1 and 7. With Friday as
    // 5 and Monday as 1, (1 - 5 + 6) % 7 + 1 is 3; for the same weekday it is 7.
    return date.AddDays((static_cast<int>(day) - static_cast<int>(date.DayOfWeek()) + 6) % 7 + 1);
}

Vec2 ToVector2(QelPivot pivot) {
    if (!IsNone(pivot) && pivot != QelPivot::Middle)
        QelLog::Error("Opening popup from corner: {}", EnumName(pivot));
    return PointsOf(pivot).outside;
}

Vec2 ToVector2Orig(QelPivot pivot) {
    return PointsOf(pivot).corner;
}

void Reset(SceneObject& object) {
    object.SetLocalScale(1);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(NoRotation());
}

void Reset(const Ref<SceneObject>& object) {
    Reset(*object);
}

Ref<SceneObject> OpenUnder(const Ref<SceneObject>& original, Ref<SceneObject> parent) {
    if (!original)
        return nullptr;
    const auto copy = Instantiate(original, parent);
    // The copy gets its place before it is activated, so an inactive template does not show up
    // elsewhere first.
    Reset(*copy);
    copy->SetActive(true);
    return copy;
}

std::vector<Sprite> SpritesOf(const SceneObject& design) {
    std::vector<Sprite> sprites;
    for (const auto& image : design.GetComponentsInChildren<Image>())
        if (const Sprite& sprite = image->ShownSprite())
            sprites.push_back(sprite);
    for (const auto& renderer : design.GetComponentsInChildren<SpriteRenderer>())
        if (renderer->sprite)
            sprites.push_back(renderer->sprite);
    for (const auto& figure : design.GetComponentsInChildren<Skeleton>())
        std::ranges::move(figure->SpritesShown(), std::back_inserter(sprites));
    return sprites;
}

void SafeSetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

Sprite ToSprite(const Texture& texture) {
    return Sprite(texture);
}

float InverseLerp(Vec2 value, Vec2 a, Vec2 b) {
    return InverseLerp(Vec3(value, 0), Vec3(a, 0), Vec3(b, 0));
}
// Projects the value onto the line and divides by the squared length: from (0, 0, 0) to (10, 0,
// 0), the point (5, 3, 0) gives 50 / 100 = 0.5. The two ends must differ, or the divisor is zero.
float InverseLerp(Vec3 value, Vec3 a, Vec3 b) {
    return glm::dot(value - a, b - a) / glm::dot(b - a, b - a);
}

Sprite GetFlag(const std::string& countryCode) {
    const Sprite flag = FindFlag(countryCode);
    return flag ? flag : Sprite::Find(UNKNOWN_FLAG);
}

bool IsFlagPresent(const std::string& countryCode) {
    return static_cast<bool>(FindFlag(countryCode));
}

Uri CovertToURI(std::string_view text) {
    return Uri::Parse(text);
}

std::map<std::string, std::string> ParseQueryString(const Uri& address) {
    // A value runs up to the next ?, |, ^ or & and stays as written, without percent-decoding; a
    // key with nothing after its = is left out. "/open?id=5&tag=a=b" gives id "5" and tag "a=b".
    static const std::regex _regex(R"([?|&]([\w\.]+)=([^?|^&]+))");
    const std::string& text = address.pathAndQuery;
    std::map<std::string, std::string> parameters;
    for (std::sregex_iterator match(text.begin(), text.end(), _regex), end; match != end; ++match)
        if (!parameters.emplace(match->str(1), match->str(2)).second)
            throw std::invalid_argument("The key " + match->str(1) + " occurs twice");
    return parameters;
}

} // namespace zorbel::QelExtensions
