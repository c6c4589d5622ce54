/*
 * Applies one volume to both scene audio sources, forwards the fade request, and registers the
 * fields and operations that scene files can set and call. References left unset are skipped, so a
 * scene may fill in only some of them.
 */
#include "household/my_manager.h"

#include "platform/class_registry.h"

void MyManager::SetSceneAudioVolume(float volume) {
    if (GamePlayAudioSource)
        GamePlayAudioSource->SetVolume(volume);
    if (BabyAudioSource)
        BabyAudioSource->SetVolume(volume);
}

void MyManager::CanFade() {
    if (fade)
        fade->Fade();
}

NW_REGISTER_COMPONENT(MyManager) {
    c.Field("GamePlayAudioSource", &MyManager::GamePlayAudioSource);
    c.Field("BabyAudioSource", &MyManager::BabyAudioSource);
    c.Field("fade", &MyManager::fade);
    c.Field("FocusObj", &MyManager::FocusObj);
    c.Operation("CanFade", &MyManager::CanFade);
    c.Operation("MsgOnPanel", &MyManager::MsgOnPanel);
    c.Operation("StartTime", &MyManager::StartTime);
    c.Operation("Stoptime", &MyManager::Stoptime);
    c.Operation("PauseTime", &MyManager::PauseTime);
    c.Operation("ResumeTime", &MyManager::ResumeTime);
}
