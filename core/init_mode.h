#pragma once
// Init mode of the scene-wide managers. With InitFromGameManager set (the default) the manager's
// Init runs once in the game manager's broadcast, after every component loaded with the same scene
// has been created; with it clear the manager's own start calls Init.
//
//   class Fading : public nw::Component, public InitFromGameManagerMode<Fading> {
//       void OnCreate() override { QueueInitInBroadcast(); }
//       void OnStart() override { InitAtOwnStart(); }
//   public:
//       void Init();
//   };
//   NW_REGISTER_COMPONENT(Fading) { RegisterInitMode(c); ... }
#include "core/game_manager.h"
#include "platform/class_registry.h"

namespace AS {

template <class T> class InitFromGameManagerMode {
public:
    bool InitFromGameManager = true;

protected:
    // At creation. A manager created after the broadcast has run is not initialised by it.
    void QueueInitInBroadcast() {
        T& self = static_cast<T&>(*this);
        if (!InitFromGameManager)
            return;
        if (GameManager* gm = GameManager::Instance())
            gm->m_InitAllBehavior.Add(self, "Init", [&self] { self.Init(); });
    }
    // At start.
    void InitAtOwnStart() {
        if (!InitFromGameManager)
            static_cast<T&>(*this).Init();
    }
};

template <class T> void RegisterInitMode(nw::ClassBuilder<T>& c) {
    c.Field("InitFromGameManager", static_cast<bool T::*>(&T::InitFromGameManager));
}

} // namespace AS
