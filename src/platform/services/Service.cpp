/*
 * Posts answers to the engine with the working flag taken when the request is made, while the
 * network switch is read only when the answer runs.
 */
#include "platform/services/Service.h"

#include "platform/net/Network.h"
#include "platform/scene/Engine.h"

namespace zorbel {

void Service::AnswerLater(std::function<void(bool)> answer) const {
    if (condition != ServiceCondition::Stalled)
        Engine::Post(
            [answer = std::move(answer), working = condition == ServiceCondition::Working] { answer(working); });
}

void Service::AnswerOnline(std::function<void(bool)> answer) const {
    AnswerLater([answer = std::move(answer)](bool working) { answer(working && Network::IsEnabled()); });
}

} // namespace zorbel
