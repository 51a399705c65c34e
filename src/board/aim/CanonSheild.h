#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Canon;
class SpriteRenderer;

/// The dome over the cannon while the endless mode's shield is active.
class CanonSheild : public Component {
public:
    /// Without one, the scene's cannon.
    MaybeRef<Canon> canon;
    /// A copy of the cannon, drawn with the shield once that is up.
    Ref<SceneObject> dummyCanon;
    Ref<SpriteRenderer> canonMuzzleSheild;
    std::vector<Ref<SceneObject>> sheildParts;
    FIELDS(canon, dummyCanon, canonMuzzleSheild, sheildParts)

    void Show();
    void Hide();

private:
    void OnFrame() override;
    void StopTweens();
};

} // namespace zorbel
