// `open` shows one template or scene by itself: over the running game, or else on an empty stage.
#include "driver/Driver.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace zorbel::driver {
namespace {

void Open(Driver& driver, Command::Arguments words) {
    // Kept between calls, so that the next open can remove what this one put up.
    static Ref<SceneObject> stage;
    if (!driver.HasStarted() && !Camera::Main()) {
        Scenes::LoadNow("Preview");
        driver.RunFrames();
    }
    // The last stage goes before the name is looked up, so a wrong name also clears the view.
    DestroyNow(stage);

    const std::string& name = words[0].text;
    const auto original = Resources::LoadTemplate(name);
    if (!original) {
        if (!Scenes::Exists(name))
            throw CommandFailed("there is no such template or scene");
        Scenes::LoadNow(name);
        return driver.RunFrames();
    }

    // An original with a rect but no Canvas of its own is put under the preview canvas; anything
    // else gets a plain parent object.
    const bool needsCanvas = original->Rect() && !original->GetComponent<Canvas>();
    stage = needsCanvas ? Instantiate(Resources::LoadTemplate("PreviewCanvas")) : SceneObject::Create("Preview");
    const auto shown = Instantiate(original, stage);
    shown->SetActive(true);
    driver.RunFrames();
    // The frames have run the template's own code, which may have removed it, so it is tested
    // again before its tweener is shown.
    if (const auto tweener = shown ? shown->GetComponentInChildren<PlaneTweener>(Search::All) : nullptr)
        tweener->Show();
}

const Command OPEN("open TEMPLATE", 1, 1, Open);

} // namespace
} // namespace zorbel::driver
