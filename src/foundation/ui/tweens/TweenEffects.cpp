/*
 * Three effects that start when their object is enabled. The counter takes its goal from the
 * label's own text and then overwrites that text as it climbs; the blinker repeats a timer until
 * it is disabled.
 */
#include "foundation/ui/tweens/TweenEffects.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <charconv>

namespace zorbel {

COMPONENT(TweenImageAlpha);
COMPONENT(TweenNumber);
COMPONENT(TweenBlinkGO);

namespace {

constexpr float FADE_SECONDS = 3;
constexpr float COUNTED_PER_SECOND = 7000;
constexpr float SHORTEST_COUNT = 2;
constexpr float LONGEST_COUNT = 4;
// Of each 1.6 seconds the label is hidden for 0.4 and shown for 1.2.
constexpr float BLINK_PERIOD = 1.6f;
constexpr float BLINK_HIDDEN = 0.4f;

void Blink(Ref<Label> label) {
    if (!label)
        return;
    label->Owner().SetActive(false);
    Tween::DelayUnbound(label, BLINK_HIDDEN, [label] { label->Owner().SetActive(true); });
}

} // namespace

void TweenImageAlpha::OnEnable() {
    const auto image = GetComponent<Image>();
    image->color = Color::Black();
    image->CrossFadeAlpha(0, FADE_SECONDS);
}

float TweenNumber::GetTweenTime(int value) {
    // 21000 takes 3 seconds; 700 would take 0.1 and is raised to 2, while 70000 would take 10 and
    // is cut to 4.
    return Clamp(static_cast<float>(value) / COUNTED_PER_SECOND, SHORTEST_COUNT, LONGEST_COUNT);
}

void TweenNumber::OnEnable() {
    const std::string text = Get();
    int number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "1,200" stops the parse at the comma and stays as it is. A
    // number too large for an int leaves `number` at 0, so it stays too.
    if (parsed.ptr != text.data() + text.size() || number <= 0)
        return;
    // The share is taken as a double, so a share of 1 gives exactly `number`; a float product
    // could round numbers above 16777216.
    Tween::Value(this, 0.f, 1.f, GetTweenTime(number),
                 [this, number](double share) { Set(std::to_string(static_cast<int>(share * number))); });
}

void TweenBlinkGO::OnEnable() {
    if (tapToContinue)
        tweenID = Tween::DelayUnbound(this, BLINK_PERIOD, [this] { Blink(tapToContinue); }).Loop().Id();
}

void TweenBlinkGO::OnDisable() {
    Tween::Cancel(tweenID);
}

} // namespace zorbel
