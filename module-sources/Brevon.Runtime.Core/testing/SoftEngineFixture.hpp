// An engine set up on the software device, without a window system.
#pragma once
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {

class SoftEngineFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine->setupWith({}, device)); }
    // The engine and its resource cache hold each other.
    void TearDown() override { engine->releaseResourceCache(); }

    ResourceCache& cache() { return *engine->getResourceCache(); }

    Core::SharedPointer<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice> device =
        Core::makeSharedObject<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice>();
    Core::SharedPointer<Engine> engine = Engine::create();
};

} // namespace Brevon::Runtime::Testing
