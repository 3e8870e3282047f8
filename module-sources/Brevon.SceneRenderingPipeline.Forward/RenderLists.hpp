// The per-view lists that frame preparation fills and recording walks: render objects to draw,
// sorted by priority and distance, and lights, nearest first.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Brevon.Runtime.Core/RenderObject.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Brevon::Forward {

struct RenderListEntry {
    std::uint8_t priority = 0; // the renderable's render category
    float distance = 0.0f;     // from the view's eye to the centre of the object's box
    Core::SharedPointer<Runtime::RenderObject> renderObject;
};

struct LightListEntry {
    float distance = 0.0f;
    Core::SharedPointer<Runtime::RenderObject> renderObject;
    std::uint64_t reserved = 0;
};

// True when a is drawn before b: lower priority first; within priority 0 (opaque) farther
// first, within every other priority nearer first.
bool compareRenderListEntries(const RenderListEntry& a, const RenderListEntry& b);
// Nearest first.
bool compareLightListEntries(const LightListEntry& a, const LightListEntry& b);

// In place, not stable: entries of equal keys come out in any order.
void sortRenderList(Basl::Vector<RenderListEntry>& list);
void sortLightList(Basl::Vector<LightListEntry>& list);

} // namespace Brevon::Forward
