#pragma once

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelPivot.h"
#include "foundation/utility/Uri.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {
class SceneObject;
class Sprite;
class Texture;
struct Interval;
} // namespace zorbel

/// Small operations that the whole game uses on its values.
namespace zorbel::QelExtensions {

// Texts of times, dates and numbers.

/// Remaining time: "4 days", "26:00:05" or "59:59". Past the end it is "00:00".
std::string ToQelString(TimeSpan span);
/// "2024-03-05T14:07:09".
std::string ToQelString(DateTime date);
/// "2024-03-05 14:07:09Z", without converting the date.
std::string ToQelUtcString(DateTime date);
/// "[3:7]".
std::string ToQelString(const Interval& interval);
/// "0007".
std::string ToLevelString(int level);
/// "007".
std::string ToBallsString(int balls);
/// A price in millionths, in whole units.
float FromMicro(std::int64_t price);
std::string ByteArrayToString(std::span<const std::uint8_t> bytes);

// Lists.

template <std::ranges::range List>
std::string ToQelString(const List& list) {
    return QelJsonConvert::Serialize(list);
}

template <class T>
void AddN(std::vector<T>& list, const std::type_identity_t<T>& element, int count) {
    list.insert(list.end(), std::max(count, 0), element);
}

template <std::ranges::range List, class T>
bool Contains(const List& list, const T& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

template <class List>
std::vector<typename List::value_type> TakeLast(const List& list, int count) {
    return {std::prev(list.end(), Clamp(count, 0, static_cast<int>(list.size()))), list.end()};
}

/// A list of each element's Clone().
template <class T>
std::vector<T> QelClone(const std::vector<T>& list) {
    std::vector<T> clones;
    for (const T& element : list) {
        if constexpr (requires { element->Clone(); })
            clones.push_back(element->Clone());
        else
            clones.push_back(element.Clone());
    }
    return clones;
}

template <class Floats>
float Average(const Floats& values) {
    float sum = 0;
    for (const float value : values)
        sum += value;
    return sum / static_cast<float>(values.size());
}

/// Calls `swap` with the pairs of places that shuffle `count` elements.
void ShuffleIndices(int count, const std::function<void(int, int)>& swap);

/// Seeded by the clock's millisecond, not drawn from the engine's generator.
template <class List>
void Shuffle(List& list) {
    ShuffleIndices(static_cast<int>(std::size(list)),
                   [&](int a, int b) { std::iter_swap(std::begin(list) + a, std::begin(list) + b); });
}

std::string ShuffleString(std::string_view text);

// Enumerations and the game's fixed mappings.

/// Ignores letter case. Throws std::invalid_argument for a text that names no value.
template <class E>
E ToEnum(std::string_view text) {
    for (const E value : EnumValues<E>())
        if (Strings::EqualsIgnoreCase(EnumName(value), text))
            return value;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

bool IsAnimatedPlayer(int avatarId);
bool IsWelcomePack(std::string_view productId);

// Texts and right-to-left display.

/// Reverses each Latin run beforehand, so that a label which draws from the right shows it the right way round.
std::string ValidateRTL(std::string_view text);
inline bool IsASCII(char32_t character) {
    return character < 128;
}
/// The Latin characters that take the direction of the text around them.
inline constexpr char32_t neutralAscii[] = {U' '};
inline bool IsNeutralASCII(char32_t character) {
    return std::ranges::find(neutralAscii, character) != std::end(neutralAscii);
}
/// Reverses the characters from `start` to `end`, both included.
void Swap(std::u32string& characters, int start, int end);
std::string Reverse(std::string_view text);
/// Turns full-width signs and digits into the ones that our fonts have.
std::string QelNormalize(std::string_view text);
std::string TruncateMaxLength(std::string_view text, int maxLength);

// Dates and day numbers.

inline bool IsValidDate(DateTime date) {
    return date != DateTime::MinValue();
}
/// More than that many days have passed since the date, by the trusted clock.
bool IsDayDifference(DateTime date, int days);
/// Whole days since 2000-01-01. Saved games hold these numbers.
int GetNumDays(DateTime date);
/// The next such weekday at the same time; a week on if the date is one.
DateTime NextDay(DateTime date, DayOfWeek day);

// Pivots, objects, sprites, geometry and addresses.

inline bool IsNone(QelPivot pivot) {
    return pivot == QelPivot::None;
}
/// A point outside the panel, from which a pop-up seems to grow out of that corner of the screen.
Vec2 ToVector2(QelPivot pivot);
/// The corner itself.
Vec2 ToVector2Orig(QelPivot pivot);

/// Local scale 1, local position 0 and no local rotation.
void Reset(SceneObject& object);
void Reset(const Ref<SceneObject>& object);
/// Makes a copy of the template under the parent, at the parent's origin, and activates it; none without a template.
Ref<SceneObject> OpenUnder(const Ref<SceneObject>& original, Ref<SceneObject> parent);
/// The pictures that an object made from the template `design` draws as it stands, before it is made: its images',
/// sprite renderers' and active figures' sprites, each figure's in any of its animations.
std::vector<Sprite> SpritesOf(const SceneObject& design);
/// Does nothing for an absent object.
void SafeSetActive(const Ref<SceneObject>& object, bool active);
Sprite ToSprite(const Texture& texture);

/// Where `value` falls along the line from `a` (0) to `b` (1), not clamped.
float InverseLerp(Vec2 value, Vec2 a, Vec2 b);
float InverseLerp(Vec3 value, Vec3 a, Vec3 b);

/// The sprite "Flags/de" for "DE" or "DEU"; "Flags/Country" when there is none.
Sprite GetFlag(const std::string& countryCode);
bool IsFlagPresent(const std::string& countryCode);

/// Both throw std::invalid_argument: for a malformed address, and for a key that occurs twice.
Uri CovertToURI(std::string_view text);
std::map<std::string, std::string> ParseQueryString(const Uri& address);

} // namespace zorbel::QelExtensions
