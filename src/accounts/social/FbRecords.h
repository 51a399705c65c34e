#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

// The records of the social network's answer about a user's ids in the studio's other apps. Nothing asks for it.

struct FbApp {
    std::string Name;
    std::string Namespace;
    std::string Id;
    FIELDS(Name, Namespace, Id)
};

struct FbCrossUser {
    std::string Id;
    FbApp App;
    FIELDS(Id, App)
};

struct FbBusinessResponse {
    std::vector<FbCrossUser> data;
    FIELDS(data)
};

} // namespace zorbel
