/*
 * Moves the alpha of a canvas group in a routine that also blocks and releases input. Init,
 * DoFadingDo and FadeCall all lead to DoFading, which stops the previous routine first, so two
 * fades never pull the alpha in opposite directions.
 */
#include "core/fading.h"

#include "platform/class_registry.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui_canvas.h"

namespace AS {

void Fading::OnCreate() {
    ClaimInstance();
    QueueInitInBroadcast();
}

void Fading::OnStart() {
    InitAtOwnStart();
}

void Fading::Init() {
    if (FadeOutOnLoad)
        DoFading(FadingMode::FadeOut, 1, 1);
}

void Fading::DoFading(FadingMode Mode, float Speed, float wait) {
    StopRoutine(fade_);
    fade_ = StartRoutine(FadingRoutine(Mode, Speed, wait));
}

void Fading::DoFadingDo() {
    DoFading(FadingMode::FadeOut, 1, 1);
}

nw::Routine Fading::FadingRoutine(FadingMode Mode, float Speed, float wait) {
    if (!Fader)
        co_return;
    // Set before the wait, so input is blocked during `wait` as well.
    Fader->blocksRaycasts = true;
    Fader->alpha = Mode == FadingMode::FadeOut ? 1.0f : 0.0f;
    Fader->Object().SetActive(true);
    co_await nw::WaitSeconds(wait);
    const float target = static_cast<float>(static_cast<int>(Mode));
    // MoveTowards does not overshoot, so the exact comparison ends the loop: a fade-out at speed 1
    // with frames of 0.25 seconds gives 0.75, 0.5, 0.25, 0. With a speed or time scale of 0 it
    // stays here. Fader is tested again because it may vanish between frames.
    while (Fader && Fader->alpha != target) {
        Fader->alpha = nw::Mathf::MoveTowards(Fader->alpha, target, nw::Time::DeltaTime() * Speed);
        co_await nw::NextFrame();
    }
    if (!Fader)
        co_return;
    Fader->alpha = target;
    // Released before the list runs; done afterwards, it could undo the blocking of a new fade
    // started from OnFadeEnd.
    Fader->blocksRaycasts = false;
    OnFadeEnd.Run();
}

void FadeCall::Fade() {
    if (Fading* fading = Fading::Instance())
        fading->DoFading(Mode, Speed, wait);
}

NW_REGISTER_ENUM(FadingMode, {"FadeOut", FadingMode::FadeOut}, {"FadeIn", FadingMode::FadeIn});

NW_REGISTER_COMPONENT(Fading) {
    RegisterInitMode(c);
    c.Field("Fader", &Fading::Fader);
    c.Field("FadeOutOnLoad", &Fading::FadeOutOnLoad);
    c.Field("OnFadeEnd", &Fading::OnFadeEnd);
    c.Operation("Init", &Fading::Init);
    c.Operation("DoFadingDo", &Fading::DoFadingDo);
}

NW_REGISTER_COMPONENT(FadeCall) {
    c.Field("Mode", &FadeCall::Mode);
    c.Field("Speed", &FadeCall::Speed);
    c.Field("wait", &FadeCall::wait);
    c.Operation("Fade", &FadeCall::Fade);
}

} // namespace AS
