#pragma once

#include "foundation/QelSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

class QelText;

/// Makes its label as small as the smallest of its group, so that neighbouring captions match in every language.
class TextGroup : public QelUpdater {
public:
    /// Empty for no group.
    std::string groupName = "Default";
    FIELDS(groupName)

    void Refresh() { refreshPending = true; }
    ACTIONS(Refresh)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override { Refresh(); }
    void QelUpdate() override;
    void TextChanged() { Refresh(); }

    Ref<QelText> qelText;
    bool refreshPending = false;
};

/// Keeps the text groups and sizes their labels, at most once a frame.
class TextGroupGlobal : public QelSingleton<TextGroupGlobal> {
public:
    static constexpr int MAX_FONT_SIZE = 100;

    void Register(const std::string& groupName, Ref<QelText> label);
    void DeRegister(const std::string& groupName, Ref<QelText> label);
    void QueueRefresh() { refreshPending = true; }

private:
    void OnFrame() override;

    std::map<std::string, std::vector<Ref<QelText>>> dict;
    bool refreshPending = false;
};

} // namespace zorbel
