#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Asks for the player's consent to adverts when its object starts, shows the form when one is required, and then
/// switches on the advert services' objects. Only a form answered against adverts keeps them off; a consent service
/// that fails lets them start.
class ConsentManagementSystem : public Component {
public:
    std::vector<Ref<SceneObject>> gameObjects;
    FIELDS(gameObjects)

    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void initilize();

private:
    void OnStart() override;
};

} // namespace zorbel
