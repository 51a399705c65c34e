#pragma once

namespace zorbel {

enum class NetworkKind { None, CarrierData, LocalArea };

/// The device's connection. The local services need no real one, so it counts as a local-area network until a test or
/// the driver says otherwise. While it is None every request and every service fails as it would offline.
class Network {
public:
    static NetworkKind Kind();
    static void SetKind(NetworkKind kind);

    static bool IsEnabled() { return Kind() != NetworkKind::None; }
    static void SetEnabled(bool enabled) { SetKind(enabled ? NetworkKind::LocalArea : NetworkKind::None); }
};

} // namespace zorbel
