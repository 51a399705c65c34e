/*
 * Reads the backend settings once, on the first call of Instance, and falls back to a default
 * record when the load yields none or throws a DataError.
 */
#include "accounts/backend/KorvaSetting.h"

#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"

namespace zorbel {
namespace {

KorvaSetting Load() {
    try {
        return Resources::LoadRecord<KorvaSetting>("config/KorvaSetting").value_or(KorvaSetting());
    } catch (const DataError& error) {
        QelLog::Exception(error);
        return {};
    }
}

} // namespace

const KorvaSetting& KorvaSetting::Instance() {
    static const KorvaSetting instance = Load();
    return instance;
}

} // namespace zorbel
