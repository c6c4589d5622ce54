#include "household/my_manager.h"

#include "platform/class_registry.h"

void MyManager::SetSceneAudioVolume(float volume) {
    if (GamePlayAudioSource)
        GamePlayAudioSource->SetVolume(volume);
    if (BabyAudioSource)
        BabyAudioSource->SetVolume(volume);
}

NW_REGISTER_COMPONENT(MyManager) {
    c.Field("GamePlayAudioSource", &MyManager::GamePlayAudioSource);
    c.Field("BabyAudioSource", &MyManager::BabyAudioSource);
}
