/*
 * Labels register under a group name, and a change of text, rectangle or membership only raises a
 * flag. `TextGroup` hands its flag on in `QelUpdate`, and `TextGroupGlobal` sizes all groups in
 * its next `OnFrame`, so many changes cost one pass.
 */
#include "foundation/ui/text/TextGroup.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"

#include <algorithm>

namespace zorbel {

COMPONENT(TextGroup);
COMPONENT(TextGroupGlobal);

namespace {

bool IsValid(std::string_view operation, const std::string& groupName, Ref<QelText> label) {
    if (label && !groupName.empty())
        return true;
    QelLog::Error("{}: Invalid groupname or obj: {}{}", operation, groupName, label ? label->Owner().name : "");
    return false;
}

// The first pass finds the smallest best-fit size, the second fixes it on every label: fits of 60,
// 34 and 48 give 34 to all three. Missing or empty labels have no say in the size, but an empty
// one still receives it.
void GiveOneSize(const std::vector<Ref<QelText>>& labels) {
    int groupSize = TextGroupGlobal::MAX_FONT_SIZE;
    for (const auto& label : labels) {
        const int size = label && !label->Get().empty() ? label->GetBestFitFontSize() : 0;
        if (size > 0)
            groupSize = std::min(groupSize, size);
    }
    // Either nothing could be measured or every label fits at the maximum or above, so best fit is
    // left as it was.
    if (groupSize == TextGroupGlobal::MAX_FONT_SIZE)
        return;
    for (const auto& label : labels) {
        if (label) {
            label->SetBestFit(false);
            label->SetFontSize(groupSize);
        }
    }
}

} // namespace

void TextGroup::OnCreate() {
    qelText = GetComponent<QelText>();
    SetUpdateConfig(0, true);
}

void TextGroup::OnEnable() {
    QelUpdater::OnEnable();
    qelText->OnTextChanged.AddOnce(this, &TextGroup::TextChanged);
    if (!groupName.empty())
        TextGroupGlobal::Instance()->Register(groupName, qelText);
}

void TextGroup::OnDisable() {
    QelUpdater::OnDisable();
    if (!qelText)
        return;
    qelText->OnTextChanged.Remove(this, &TextGroup::TextChanged);
    if (TextGroupGlobal::HasInstance() && !groupName.empty())
        TextGroupGlobal::Instance()->DeRegister(groupName, qelText);
}

void TextGroup::QelUpdate() {
    // The exchange stands first, so the flag is cleared even when there is no group to refresh.
    if (std::exchange(refreshPending, false) && TextGroupGlobal::HasInstance() && !groupName.empty())
        TextGroupGlobal::Instance()->QueueRefresh();
}

void TextGroupGlobal::Register(const std::string& groupName, Ref<QelText> label) {
    if (!IsValid("Register", groupName, label))
        return;
    auto& labels = dict[groupName];
    // A label that registers again is kept once, yet still queues a refresh.
    if (std::ranges::find(labels, label) == labels.end())
        labels.push_back(label);
    QueueRefresh();
}

void TextGroupGlobal::DeRegister(const std::string& groupName, Ref<QelText> label) {
    if (!IsValid("DeRegister", groupName, label) || !dict.contains(groupName))
        return;
    // A group that loses its last label keeps an empty list, which `GiveOneSize` passes over.
    std::erase(dict[groupName], label);
    QueueRefresh();
}

void TextGroupGlobal::OnFrame() {
    if (!refreshPending)
        return;
    for (const auto& [name, labels] : dict)
        GiveOneSize(labels);
    // Cleared after the loop, so a `QueueRefresh` made during the sizing does not cause another
    // pass.
    refreshPending = false;
}

} // namespace zorbel
