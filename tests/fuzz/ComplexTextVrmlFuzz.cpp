// The VRML 2 maker of complex texts over a representation made from the input: its attribute words and
// inheritance mode, the options' inheritance and a refused group node, up to 16 groups of any 16-bit count with
// or without a placement of any floats, and up to 32 primitives (lines, polygons, arcs, texts and primitives
// without maker), each with or without attribute words. No primitive is read past the list, every node opened
// is closed, the text parses, and it holds one shape per primitive written, in k order.
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwComplexTextRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrProtocolVrmlMaker.h"
#include "KyrVrmlOptions.h"
#include "TestVrml2Parser.h"

namespace {
class UnexportedGP : public KyrGraphicPrimitive {
    KyrDeclareClass;
};
KyrImplementClass(UnexportedGP, Implementation, KyrGraphicPrimitive, KyrNull);

KyrGraphicPrimitive* MakePrimitive(FuzzInput& input, bool& exported) {
    const int kind = input.Take<uint8_t>() % 5;
    const float x = input.Take<float>(), y = input.Take<float>();
    const float points[6] = {x, y, y, x, x + 1, y - 1};
    exported = kind != 4;
    switch (kind) {
        case 0: return new Kyr2DLineGP(points, 1 + input.Take<uint8_t>() % 3);
        case 1: return new Kyr2DPolygonGP(points, 3, 1);
        case 2: return new Kyr2DArcEllipseGP(KyrMathPoint2Df(x, y), y, x, x, y);
        case 3:
            return new Kyr2DGeometricTextGP(KyrMathPoint2Df(x, y), KyrUnicodeString(input.Bytes(4)), y, 0, 0, 0,
                                            nullptr, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        default: return new UnexportedGP;
    }
}

size_t CountShapes(const TestVrmlNode& node) {
    size_t shapes = 0;
    for (const auto& child : node.Children()) shapes += (child->type == "Shape") + CountShapes(*child);
    return shapes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    auto* rep = new KyrDrwComplexTextRep();
    KyrVrml2Options options;
    const uint8_t setup = input.Take<uint8_t>();
    if (setup & 1) rep->SetGraphicAttributeSet(KyrGraphicAttributeSet(input.Take<uint32_t>(), input.Take<uint32_t>()));
    rep->SetInheritanceMode(input.Take<uint16_t>());
    options.SetInheritanceMode((setup >> 1) & 1);
    options.RefuseGroupNode((setup >> 2) & 3);

    const int groups = input.Take<uint8_t>() % 17;
    std::vector<unsigned short> counts;
    for (int g = 0; g < groups; ++g) {
        const unsigned short count = input.Take<uint16_t>();
        counts.push_back(count);
        if (input.Take<uint8_t>() & 1) {
            float m[6];
            for (float& value : m) value = input.Take<float>();
            const Kyr3x3Matrix matrix(m[0], m[1], m[2], m[3], m[4], m[5]);
            rep->AddGroup(count, &matrix);
        } else {
            rep->AddGroup(count);
        }
    }
    const int primitives = input.Take<uint8_t>() % 33;
    std::vector<bool> exported;
    for (int k = 0; k < primitives; ++k) {
        bool made = false;
        KyrGraphicPrimitive* primitive = MakePrimitive(input, made);
        exported.push_back(made);
        if (input.Take<uint8_t>() & 1)
            rep->AddPrimitive(primitive, KyrGraphicAttributeSet(input.Take<uint32_t>(), input.Take<uint32_t>()));
        else
            rep->AddPrimitive(primitive);
    }

    KyrGraphicAttributeSet set(0xFD040400u, 255u);
    rep->GetGraphicAttributeSet(set);
    const bool hidden = (set.GetFlags() & 8u) || primitives < 1;
    auto* maker = dynamic_cast<KyrProtocolVrml2Maker*>(
        KyrVizBaseCodeExtension::GetExt(rep, KyrProtocolVrml2Maker::ClassID()));
    FUZZ_REQUIRE(maker != nullptr);
    const int answer = maker->Write(&options);
    maker->Release();

    FUZZ_REQUIRE(answer == (hidden ? 1 : 0));
    FUZZ_REQUIRE(rep->GetReadsPastEnd() == 0);
    FUZZ_REQUIRE(options.GetOpenNodeCount() == 0);
    TestVrml2Parser parser;
    FUZZ_REQUIRE(parser.Parse(options.Text()));

    // The shapes written: the primitives with a maker among those the visited groups reach in the list (the
    // last group is not visited when it is empty), unless nothing was written or the outer node was refused.
    size_t expected = 0;
    const bool outerRefused = ((setup >> 2) & 3) == 1;
    if (!hidden && !outerRefused) {
        size_t visited = counts.size();
        if (visited > 0 && counts.back() == 0) --visited;
        size_t reach = 0;
        for (size_t g = 0; g < visited; ++g) reach += counts[g];
        for (size_t k = 0; k < exported.size() && k < reach; ++k) expected += exported[k];
    }
    size_t shapes = 0;
    for (const auto& root : parser.Roots()) shapes += (root->type == "Shape") + CountShapes(*root);
    FUZZ_REQUIRE(shapes == expected);
    FUZZ_REQUIRE(parser.Roots().size() == (hidden || outerRefused ? 0u : 1u));
    rep->Destroy();
    return 0;
}
