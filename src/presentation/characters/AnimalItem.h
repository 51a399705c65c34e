#pragma once

#include "gamedata/themes/Animals.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

/// One of the background animals, or its icon if the object has an image. It hides itself when it may not be shown.
class AnimalItem : public Component {
public:
    Animals me = Animals::None;
    bool unlockedOnly = false;
    bool respectAnimalSetting = true;
    FIELDS(me, unlockedOnly, respectAnimalSetting)

    std::string GetName() const;

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace zorbel
