#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class PlaneTweener;
class QelText;
class TextField;

/// The rule that a name typed by the player must meet: no space, at most 8 characters, and none of the blocked words
/// in any letter case. The reason it breaks the rule, in the current language; none when it is acceptable.
std::optional<std::string> NameRuleBreak(const std::string& name, const std::vector<std::string>& blockedWords);

/// Lets the player choose a name: typed, or drawn again. Confirming stores a name that meets the rule and closes; a
/// name that breaks it keeps the editor open with the reason shown.
class NameChangeView : public Component {
public:
    static constexpr const char* PROFANE_RESOURCE = "Profane";
    static constexpr int MAX_LENGTH = 8;

    Ref<QelText> ErrorText;
    Ref<TextField> InputField;
    Ref<PlaneTweener> PopupContent;
    FIELDS(ErrorText, InputField, PopupContent)

    std::vector<std::string> BlockedWords;

    void Show();
    void OnConfirmClick();
    void OnRefreshNameClick();
    void Hide();
    /// Tests and stores the name as confirming does, without closing.
    void OnClose();
    ACTIONS(OnConfirmClick, OnRefreshNameClick, Hide, OnClose)

    /// Writes the reason into `ErrorText` when the name breaks the rule.
    bool IsValidName(const std::string& name);

protected:
    void OnCreate() override;

private:
    bool StoreTypedName();
};

} // namespace zorbel
