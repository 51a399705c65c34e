#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

class Component;

/// A listener of the back key.
class IEscape {
public:
    virtual void Escaped() = 0;
    /// Whether a player could reach what the key would do now. Under a pop-up that has no way out of its own, the key
    /// reaches nothing: it does not press a button that the pop-up covers, nor open another pop-up over it.
    virtual bool IsReachable() const { return true; }

protected:
    ~IEscape() = default;
};

/// Whether the control lies uncovered by anything but what it is part of, as by a pop-up or a shade shown over it.
bool IsUncovered(const Component& control);

/// Gives the back key to the listener that joined last and that a player could reach, and to no other. A held key
/// repeats every 0.6 s.
class QelEscape : public QelSingleton<QelEscape> {
public:
    static constexpr int DEFAULT_CAPACITY = 10;
    static constexpr float MAX_DISABLE_TIME = 10;
    static constexpr float minEscapeGap = 0.6f;

    QelEscape() { escapeList.reserve(DEFAULT_CAPACITY); }

    void Add(Ref<IEscape> listener) { escapeList.push_back(listener); }
    void Remove(Ref<IEscape> listener);
    /// Removes the listener without creating the manager.
    static void Leave(Ref<IEscape> listener);

    /// Ignores the key until `Enable`, or for `MAX_DISABLE_TIME` of game time.
    void Disable();
    void Enable();
    /// Ignores the key for one gap.
    void RegisterEscape();
    /// Whether the key is down and the gap is over. A yes starts the next gap.
    bool IsEscape();

private:
    void OnEnable() override { RegisterEscape(); }
    void OnPause(bool paused) override;
    void OnFrame() override;

    std::vector<Ref<IEscape>> escapeList;
    bool isEnabled = true;
    double blockTillTime = 0;
};

} // namespace zorbel
