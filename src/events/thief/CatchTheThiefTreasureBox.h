#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// The box that the caught thief leaves on his level. Opened, it plays its opening and then pays the treasure.
class CatchTheThiefTreasureBox : public Component {
public:
    Ref<Skeleton> skeleton;
    FIELDS(skeleton)

    void Show();
    void OpenBox();

protected:
    void OnDestroy() override;

private:
    void PlayAnim(const std::string& name, bool loop);
    void OnAnimationComplete(const std::string& name);

    bool subscribed = false;
    bool isOpening = false;
};

} // namespace zorbel
