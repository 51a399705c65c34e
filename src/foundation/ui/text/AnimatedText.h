#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class QelText;

/// Types texts out one after another, as in a speech bubble that advances on taps. The last one appears whole.
class AnimatedText : public Component {
public:
    Ref<QelText> qelText;
    std::vector<std::string> txtArray;
    FIELDS(qelText, txtArray)

    void Initialize(std::vector<std::string> texts);
    /// Finishes the text being typed, or goes on to the next. The caller keeps `index`, starting at -1. True once all
    /// have been shown.
    bool UpdateText(int& index);

private:
    void TypeOut(const std::string& text);

    std::optional<int> tweenId;
};

} // namespace zorbel
