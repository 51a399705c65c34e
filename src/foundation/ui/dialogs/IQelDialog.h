#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace zorbel {

/// A dialog whose result is a text: that of the pressed button, or another for any other way of closing.
class IQelDialog {
public:
    using Subscriber = std::function<void(const std::string&)>;

    /// The subscriber is dropped with its owner, which may be null.
    virtual void SubscribeClosed(const Object* owner, Subscriber subscriber) = 0;

protected:
    ~IQelDialog() = default;
};

} // namespace zorbel
