/*
 * Holds the one connection kind that the whole process shares, behind the header's helpers.
 */
#include "platform/net/Network.h"

namespace zorbel {
namespace {

NetworkKind currentKind = NetworkKind::LocalArea;

} // namespace

NetworkKind Network::Kind() {
    return currentKind;
}
void Network::SetKind(NetworkKind kind) {
    currentKind = kind;
}

} // namespace zorbel
