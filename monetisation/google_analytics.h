#pragma once
// The analytics client as gameplay reaches it: the shared `instance` and its screen views. The client
// that sends the hits sets `instance` when it is created; until one exists the slot is empty, which
// callers treat as normal (they write their fallback text to the debug log).
#include "platform/component.h"
#include "platform/ref.h"

#include <string>

class GoogleAnalytics : public nw::Component {
public:
    static inline nw::Ref<GoogleAnalytics> instance;

    // Sends one screen-view hit named `title`; may throw when the hit cannot be sent.
    virtual void LogScreen(std::string title) = 0;
};
