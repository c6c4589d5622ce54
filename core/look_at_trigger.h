#pragma once
// A looking zone: when something with a listed tag walks in, the lookers (a shopkeeper, a pet)
// turn to face it once, then the enter list runs.
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/transform.h"

#include <string>
#include <vector>

class LookAtTrigger : public nw::Component {
public:
    std::vector<std::string> TriggerTags{"Player"};
    std::vector<nw::Ref<nw::Transform>> Looker;
    nw::CallbackList OnTriggerEnterEvent;
    nw::CallbackList OnTriggerExitEvent;

    void OnTriggerEnter(nw::Collider& other) override;
    void OnTriggerExit(nw::Collider& other) override;

private:
    void LookAt(const nw::Transform* target, nw::Transform& looker) const;
};
