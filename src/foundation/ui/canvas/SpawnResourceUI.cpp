/*
 * Instantiates the panel under `parent` only when a click finds none, so one that was destroyed is
 * made anew.
 */
#include "foundation/ui/canvas/SpawnResourceUI.h"

#include "platform/assets/Resources.h"

namespace zorbel {

COMPONENT(SpawnResourceUI);

void SpawnResourceUI::OnClick() {
    QelButtonInteractable::OnClick();
    if (!spawnedObj)
        spawnedObj = Instantiate(Resources::LoadTemplate(resourcePath), parent);
    spawnedObj->SetActive(true);
}

} // namespace zorbel
