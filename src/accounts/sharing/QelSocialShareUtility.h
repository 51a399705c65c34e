#pragma once

#include "platform/services/Desktop.h"

#include <string>

namespace zorbel {

/// Hands shares and mails to the device.
// TODO(accounts): the share targets. Until then a mail goes straight to the desktop's opener.
class QelSocialShareUtility {
public:
    static void SendMail(const std::string& subject, const std::string& body, const std::string& recipients) {
        Desktop::Get().SendMail(recipients, subject, body);
    }
};

} // namespace zorbel
