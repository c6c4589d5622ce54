#pragma once
// Static access to a scene-wide manager.
//
// SceneSingleton<T>::Instance() returns the stored component while it lives; otherwise it searches
// the loaded scenes for the first active T, stores it and returns it, or returns nullptr. At creation
// the manager calls ClaimInstance(), which stores it when the slot is empty (or holds a destroyed
// one); a second instance leaves the slot alone.
//
// StoredSingleton<T> is the variant without the search: reachable only after its own creation.
//
//   class Fading : public nw::Component, public SceneSingleton<Fading> {
//       void OnCreate() override { ClaimInstance(); }
//   };
#include "platform/ref.h"
#include "platform/search.h"

namespace AS {

template <class T> class StoredSingleton {
public:
    static T* Instance() { return slot_.Get(); }

protected:
    void ClaimInstance() {
        if (!slot_)
            slot_ = nw::Ref<T>(static_cast<T*>(this));
    }

    static inline nw::Ref<T> slot_;
};

template <class T> class SceneSingleton : public StoredSingleton<T> {
public:
    static T* Instance() {
        if (T* stored = StoredSingleton<T>::slot_.Get())
            return stored;
        if (!nw::Engine::CurrentOrNull())
            return nullptr;
        StoredSingleton<T>::slot_ = nw::Ref<T>(nw::FindFirst<T>());
        return StoredSingleton<T>::slot_.Get();
    }
};

} // namespace AS
