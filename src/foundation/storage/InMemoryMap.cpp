/*
 * Drops the stored values whenever `Init` runs.
 */
#include "foundation/storage/InMemoryMap.h"

namespace zorbel {

COMPONENT(InMemoryMap);

void InMemoryMap::Init() {
    map.clear();
}

} // namespace zorbel
