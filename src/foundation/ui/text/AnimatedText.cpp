/*
 * Steps through a list of texts, one call of `UpdateText` at a time. `tweenId` holds a value while
 * a text is being typed, which decides whether a call completes that text or moves on.
 */
#include "foundation/ui/text/AnimatedText.h"

#include "foundation/ui/text/QelText.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(AnimatedText);

namespace {
constexpr float CHARACTERS_PER_SECOND = 10;
constexpr float LONGEST_TYPING = 1.5f;
constexpr float EXTRA_TYPING = 0.5f;
} // namespace

void AnimatedText::Initialize(std::vector<std::string> texts) {
    txtArray = std::move(texts);
    Tween::Cancel(std::exchange(tweenId, {}));
}

bool AnimatedText::UpdateText(int& index) {
    const int count = static_cast<int>(txtArray.size());
    if (index == count)
        return true;
    if (tweenId) {
        Tween::Cancel(std::exchange(tweenId, {}));
        qelText->Set(txtArray.at(index));
    } else if (++index < count - 1) {
        TypeOut(txtArray.at(index));
    } else {
        qelText->Set(txtArray.empty() ? "" : txtArray.back());
    }
    return index == count;
}

void AnimatedText::TypeOut(const std::string& text) {
    qelText->Set("");
    const auto length = static_cast<float>(Strings::Length(text));
    // 8 characters take 0.8 + 0.5 = 1.3 seconds; 40 are capped at 1.5 + 0.5 = 2.
    const float seconds = std::min(length / CHARACTERS_PER_SECOND, LONGEST_TYPING) + EXTRA_TYPING;
    const auto showTyped = [this, text](float typed) {
        if (typed >= 1)
            qelText->Set(Strings::Substring(text, 0, static_cast<int>(typed)));
    };
    tweenId = Tween::Value(this, 0.f, length, seconds, showTyped).OnComplete(this, [this] { tweenId.reset(); }).Id();
}

} // namespace zorbel
