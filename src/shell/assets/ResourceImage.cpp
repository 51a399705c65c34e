/*
 * Asks the loader for its sprite at each enable, so a path changed while disabled shows the next
 * time it is enabled.
 */
#include "shell/assets/ResourceImage.h"

#include "foundation/QelLog.h"
#include "shell/assets/ResourceLoader.h"

namespace zorbel {

COMPONENT(ResourceImage);

void ResourceImage::OnCreate() {
    QelImage::OnCreate();
    if (path.empty())
        QelLog::Error("{} ResourceImage must have valid path", Owner().name);
}

void ResourceImage::OnEnable() {
    Set(ResourceLoader::Instance()->GetSprite(path, memory));
}

} // namespace zorbel
