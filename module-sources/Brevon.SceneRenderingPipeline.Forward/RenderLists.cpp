/*
 * Orders a view's render objects and lights with std::sort over strict comparisons, so that
 * entries with equal keys count as equivalent.
 */
#include "Brevon.SceneRenderingPipeline.Forward/RenderLists.hpp"

#include <algorithm>

namespace Brevon::Forward {

bool compareRenderListEntries(const RenderListEntry& a, const RenderListEntry& b)
{
    if (a.priority != b.priority)
        return a.priority < b.priority;
    // Distances 2 and 5 come out as 5, 2 in priority 0 and as 2, 5 in priority 1.
    return a.priority == 0 ? a.distance > b.distance : a.distance < b.distance;
}

bool compareLightListEntries(const LightListEntry& a, const LightListEntry& b)
{
    return a.distance < b.distance;
}

void sortRenderList(Basl::Vector<RenderListEntry>& list)
{
    std::sort(list.begin(), list.end(), compareRenderListEntries);
}

void sortLightList(Basl::Vector<LightListEntry>& list)
{
    std::sort(list.begin(), list.end(), compareLightListEntries);
}

} // namespace Brevon::Forward
