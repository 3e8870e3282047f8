// Column and row policies: fixed and weighted cells, margins, fill and alignment.
#include "GlimraTestSupport.hpp"

#include "Glimra/LayoutPolicy.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

// Layout policies are run over plain morphs described by short specs, and the bounds they end up
// with are compared as text. policyOf wraps a morph in a layout element for each spec and keeps
// the morphs in the same order, so a result can be matched to its spec by index. No world or
// window is involved: the policy is called directly with an area. The second test asks for the
// minimal extent instead, which is computed without a layout.
struct ElementSpec {
    Float2 extent;
    float weight = 0.0f;
    std::uint32_t flags = 0;
    float margin = 0.0f;
};

struct Laid {
    Core::SharedPointer<LayoutPolicy> policy;
    std::vector<Core::SharedPointer<Morph>> morphs;
};

Laid policyOf(Core::SharedPointer<LayoutPolicy> policy, const std::vector<ElementSpec>& specs)
{
    Laid laid{std::move(policy), {}};
    for (const ElementSpec& spec : specs) {
        auto morph = Morph::create();
        // This extent is the size a fixed cell takes. It is set before the element is made and the
        // policy runs.
        morph->setExtent(spec.extent);
        auto element = LayoutElement::forMorph(morph);
        element->weight = spec.weight;
        element->flags = spec.flags;
        element->margin = spec.margin;
        laid.policy->elements.add(element);
        laid.morphs.push_back(morph);
    }
    return laid;
}

TEST(LayoutPolicyTest, CellsTakeFixedSizesAndWeightedShares)
{
    struct Case {
        const char* name;
        bool row;
        Float2 area;
        std::vector<ElementSpec> elements;
        std::vector<std::string> bounds;
    };
    const std::uint32_t centre = LayoutElement::alignHorizontalCenter;
    const std::uint32_t fill = LayoutElement::fill;
    // Fixed cells take their size first and weights share the rest. In "weighted second" 20 of 100
    // are fixed, so the weighted cell runs from 20 to 100; weights 1 and 3 split 400 into 100 and
    // 300. In "all margins" the cell is 90 high and loses 5 on each side, giving 5 to 85. A lone
    // fill element takes the whole area even with weight 0, but beside another element it gets no
    // height, as "left margin" shows. With too little room fixed cells are not shrunk: they end at
    // 40 in an area of 30, and the weighted cell gets 0.
    const Case cases[] = {
        {"fixed column", false, {200, 100}, {{{50, 20}}, {{60, 30}}}, {"(0,0)-(50,20)", "(0,20)-(60,50)"}},
        {"weighted second", false, {200, 100}, {{{50, 20}}, {{60, 30}, 1.0f, fill}},
            {"(0,0)-(50,20)", "(0,20)-(200,100)"}},
        {"weights 1 and 3", true, {400, 50}, {{{10, 10}, 1.0f, fill}, {{10, 10}, 3.0f, fill}},
            {"(0,0)-(100,50)", "(100,0)-(400,50)"}},
        {"a single element fills", false, {200, 100}, {{{50, 20}, 0.0f, fill}}, {"(0,0)-(200,100)"}},
        {"centred", true, {200, 40}, {{{50, 20}, 1.0f, centre}, {{0, 0}}}, {"(75,0)-(125,20)", "(200,0)-(200,0)"}},
        {"right and bottom", false, {100, 100},
            {{{20, 20}, 1.0f, LayoutElement::alignRight | LayoutElement::alignBottom}, {{0, 0}}},
            {"(80,80)-(100,100)", "(0,100)-(0,100)"}},
        {"left margin", false, {200, 100}, {{{50, 20}, 0.0f, LayoutElement::marginLeft | fill, 5.0f}, {{0, 10}}},
            {"(5,0)-(200,0)", "(0,0)-(0,10)"}},
        {"all margins", false, {200, 100}, {{{50, 20}, 1.0f, LayoutElement::marginAll | fill, 5.0f}, {{0, 10}}},
            {"(5,5)-(195,85)", "(0,90)-(0,100)"}},
        {"too little room", false, {100, 30}, {{{10, 20}}, {{10, 20}}, {{10, 20}, 1.0f, fill}},
            {"(0,0)-(10,20)", "(0,20)-(10,40)", "(0,40)-(100,40)"}},
    };
    for (const Case& c : cases) {
        // A new policy and new morphs for each case, so no bounds carry over from the one before.
        Laid laid = policyOf(c.row ? createRowLayoutPolicy() : LayoutPolicy::create(), c.elements);
        laid.policy->layout({}, c.area);
        std::vector<std::string> bounds;
        for (const auto& morph : laid.morphs)
            bounds.push_back(describe(morph->bounds()));
        EXPECT_EQ(bounds, c.bounds) << c.name;
    }
}

TEST(LayoutPolicyTest, MinimalExtentSumsAlongTheAxisWithMarginsAndTakesTheLargestAcross)
{
    class Minimum final : public Morph {
        KORVEL_CLASS(Minimum, Morph)

    public:
        // The policy asks for the minimum, not the current extent, so the test has to set it here
        // and not through setExtent.
        Math::Float2 ownMinimalExtent() override { return minimum; }
        Math::Float2 minimum;
    };
    auto policy = LayoutPolicy::create();
    // With no elements the result is zero and not an error.
    EXPECT_EQ(policy->minimalExtent(), Float2{});
    for (Float2 minimum : {Float2{50, 20}, Float2{60, 30}}) {
        auto morph = Core::makeSharedObject<Minimum>();
        morph->minimum = minimum;
        policy->elements.add(LayoutElement::forMorph(morph));
    }
    // In a column heights add up, 20 + 30 = 50, and the wider morph decides the width, 60.
    EXPECT_EQ(policy->minimalExtent(), (Float2{60, 50}));
    policy->elements[0]->flags = LayoutElement::marginLeft | LayoutElement::marginTop;
    policy->elements[0]->margin = 15.0f;
    // The margin counts on the flagged sides alone. The first morph now needs 50 + 15 = 65 across,
    // which passes the other's 60, and the heights come to 20 + 15 + 30 = 65.
    EXPECT_EQ(policy->minimalExtent(), (Float2{65, 65}));
}

} // namespace
} // namespace Glimra::Testing
