#pragma once
// A fresh engine with helpers to build trigger volumes and tagged walkers, and a journal of what
// the callback lists ran.
#include "platform/callback_list.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace triggers_test {

class ZoneTest : public ::testing::Test {
protected:
    nw::SceneObject& Volume(const std::string& name = "zone") {
        nw::SceneObject& zone = nw::CreateObject(name);
        zone.Add<nw::Collider>().isTrigger = true;
        return zone;
    }
    nw::Collider& Walker(const std::string& tag, const std::string& name = "walker") {
        nw::SceneObject& walker = nw::CreateObject(name);
        walker.SetTag(tag);
        return walker.Add<nw::Collider>();
    }
    static nw::Collider& VolumeOf(nw::SceneObject& zone) { return *zone.Get<nw::Collider>(); }
    void Enter(nw::SceneObject& zone, nw::Collider& walker) {
        nw::Physics::DeliverTriggerEnter(VolumeOf(zone), walker);
    }
    void Exit(nw::SceneObject& zone, nw::Collider& walker) {
        nw::Physics::DeliverTriggerExit(VolumeOf(zone), walker);
    }
    // Delivers the entry as a physics backend does, inside the first fixed step of the frames that
    // follow, each `frameSeconds` long; returns once the frame that delivered it has ended.
    void EnterDuringPhysicsStep(nw::SceneObject& zone, nw::Collider& walker, float frameSeconds) {
        bool delivered = false;
        engine.physicsBackendStep = [&](float) {
            if (!std::exchange(delivered, true))
                Enter(zone, walker);
        };
        for (int i = 0; i < 100 && !delivered; ++i)
            engine.Frame(frameSeconds);
        engine.physicsBackendStep = nullptr;
        ASSERT_TRUE(delivered);
    }
    // Makes `list` write `entry` into the journal whenever it runs.
    void Note(nw::CallbackList& list, std::string entry) {
        list.AddListener([this, entry] { journal.push_back(entry); });
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : journal)
            n += e == entry;
        return n;
    }

    nw::Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    std::vector<std::string> journal;
};

} // namespace triggers_test
