// A fixture with an immediate renderer over the fake device of ImmediateBackend.hpp, a
// journalling state tracker and helpers that record frames.
#pragma once

#include "ImmediateBackend.hpp"

#include "Common/ImmediateRenderer.hpp"
#include "Common/StateTrackerCache.hpp"

#include <gtest/gtest.h>

namespace OrixTest {

// Wires a renderer to a fake device and a journalling state tracker, so that tests can check the
// calls a frame replays as well as the state held in between. A test brackets its work with
// begin() and end(), and draws through the batch helpers. The assertions in these helpers leave
// only the helper when they fail; the test itself goes on.
class OrixImmediateRenderer : public testing::Test {
protected:
    ImmediateTestDevice& backend() { return *device.as<ImmediateTestDevice>(); }
    OrixCommon::ImmediateRenderer& state() { return *renderer.as<OrixCommon::ImmediateRenderer>(); }
    std::vector<std::string>& replay() { return tracker.as<ImmediateTestStateTracker>()->journal; }
    int replayed(const std::string& prefix) { return tracker.as<ImmediateTestStateTracker>()->count(prefix); }
    // Searches from the newest entry back; the fallback text makes a failed comparison readable
    // when nothing was drawn.
    std::string lastDraw()
    {
        for (auto entry = replay().rbegin(); entry != replay().rend(); ++entry) {
            if (entry->starts_with("draw"))
                return *entry;
        }
        return "no draw";
    }

    void begin() { ASSERT_EQ(renderer->beginRendering(tracker), ORIX_OK); }
    void end() { ASSERT_EQ(renderer->endRendering(), ORIX_OK); }
    void batch(orix_primitive_topology type, uint32_t count)
    {
        ASSERT_EQ(renderer->beginPrimitives(type), ORIX_OK);
        for (uint32_t i = 0; i < count; ++i)
            ASSERT_EQ(renderer->addVertex(static_cast<float>(i), 0, 0), ORIX_OK);
        ASSERT_EQ(renderer->endPrimitives(), ORIX_OK);
    }
    void triangle() { batch(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES, 3); }
    // Everything but the shininess is zero, so two calls differ only if their shininess does.
    void material(float shininess)
    {
        orix_immediate_renderer_material values{};
        values.shininess = shininess;
        ASSERT_EQ(renderer->setMaterial(&values), ORIX_OK);
    }

    // Members are initialised in this order: the cache needs the device, and the renderer needs
    // the cache.
    orix::ref<orix::device> device = orix::makeObject<ImmediateTestDevice>();
    orix::ref<orix::state_tracker_cache> cache = OrixCommon::StateTrackerCache::create(device, 0);
    orix::ref<orix::immediate_renderer> renderer = orix::adoptHandle(cache->createImmediateRenderer());
    orix::ref<orix::state_tracker> tracker = orix::makeObject<ImmediateTestStateTracker>();
};

} // namespace OrixTest
