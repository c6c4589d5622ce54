#pragma once
// The tick contract: components that tick through the game manager instead of taking the engine's
// frame (or physics-step) call. A component adds its tick when enabled and removes it when disabled,
// so a disabled component costs nothing per frame:
//
//   void OnEnable() override { AddUpdate(); }
//   void OnDisable() override { RemoveUpdate(); }
//   void AddUpdate() override { AddTickUpdate(*this, *this); }
//   void RemoveUpdate() override { RemoveTickUpdate(*this, *this); }
namespace nw {
class Component;
}

namespace AS {

class IUpdateOptimizer {
public:
    virtual ~IUpdateOptimizer() = default;
    virtual void AddUpdate() = 0;
    virtual void RemoveUpdate() = 0;
    virtual void TickUpdate() = 0;
};

class IFixedUpdateOptimizer {
public:
    virtual ~IFixedUpdateOptimizer() = default;
    virtual void AddFixedUpdate() = 0;
    virtual void RemoveFixedUpdate() = 0;
    virtual void FixedTickUpdate() = 0;
};

// Append or remove the component's tick on the lists of GameManager::Instance(); without a game
// manager they do nothing.
void AddTickUpdate(nw::Component& owner, IUpdateOptimizer& tick);
void RemoveTickUpdate(nw::Component& owner, IUpdateOptimizer& tick);
void AddFixedTickUpdate(nw::Component& owner, IFixedUpdateOptimizer& tick);
void RemoveFixedTickUpdate(nw::Component& owner, IFixedUpdateOptimizer& tick);

} // namespace AS
