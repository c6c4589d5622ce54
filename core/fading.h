#pragma once
// The full-screen cover: fades in or out after a wait, blocking input while it runs, and runs
// OnFadeEnd at the end of every fade. One fade at a time: a new one cancels the running one (without
// its OnFadeEnd) and starts from its own start alpha.
#include "core/init_mode.h"
#include "core/singleton.h"
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace nw {
class CanvasGroup;
}

namespace AS {

// As a number, the alpha a fade ends at: a fade-out uncovers the screen, a fade-in covers it.
enum class FadingMode {
    FadeOut = 0,
    FadeIn = 1,
};

class Fading : public nw::Component, public SceneSingleton<Fading>, public InitFromGameManagerMode<Fading> {
public:
    nw::Ref<nw::CanvasGroup> Fader;
    bool FadeOutOnLoad = false;
    nw::CallbackList OnFadeEnd;

    // With FadeOutOnLoad set, uncovers the screen: a fade-out with speed 1 after a wait of 1 second.
    void Init();
    // `Speed` in alpha units per second of game time, `wait` in seconds of game time.
    void DoFading(FadingMode Mode, float Speed, float wait);
    void DoFadingDo();

    bool IsFading() const { return fade_.Running(); }

    void OnCreate() override;
    void OnStart() override;

private:
    nw::Routine FadingRoutine(FadingMode Mode, float Speed, float wait);

    nw::RoutineHandle fade_;
};

// One fade's settings, started on request (for instance by the scene state hub).
class FadeCall : public nw::Component {
public:
    FadingMode Mode = FadingMode::FadeOut;
    float Speed = 1;
    float wait = 1;

    void Fade();
};

} // namespace AS
