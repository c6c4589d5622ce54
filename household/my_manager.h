#pragma once
// The scene state hub of a household gameplay scene: the scene's shared audio sources and objects.
// Reached through Instance(), which returns the hub once it has been created, without searching.
#include "core/fading.h"
#include "core/singleton.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"

#include <string>

class MyManager : public nw::Component, public AS::StoredSingleton<MyManager> {
public:
    // The scene's ambient sound and the baby's sounds: silenced by the mission screens and the pause,
    // back at volume 1 when an activity starts and on resume.
    nw::Ref<nw::AudioSource> GamePlayAudioSource;
    nw::Ref<nw::AudioSource> BabyAudioSource;
    // The fade that CanFade runs, and the object whose camera focus shows the microwave.
    nw::Ref<AS::FadeCall> fade;
    nw::Ref<nw::SceneObject> FocusObj;

    // Sets the volume of both scene audio sources that are set.
    void SetSceneAudioVolume(float volume);
    void CanFade();
    // One-line requests to the HUD's instruction panel and countdown (household/my_manager_hud.cpp).
    void MsgOnPanel(std::string Message);
    void StartTime(float Seconds);
    void Stoptime();
    void PauseTime();
    void ResumeTime();

    void OnCreate() override { ClaimInstance(); }
};
