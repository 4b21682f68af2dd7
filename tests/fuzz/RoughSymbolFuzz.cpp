// The roughness symbol drawn from whatever the legacy library reports for its element: any position, size and
// angle (infinite and not-a-number ones included), any box corners, any roughness type and contact area. The
// strokes are the ones the type and contact area call for, each at thickness 1, the top line starting where the
// long leg ends; the drawn element is closed once and nothing stays allocated.
#include <cmath>
#include <vector>

#include "Kyr2DRoughSymbolRep.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
// The legacy text element the symbol is drawn from, in a legacy model of the fuzz session made current.
int SymbolElement() {
    static int element = [] {
        KyrvaModel* model = KyrvaModel::Create("RoughSymbolFuzz");
        KyrvaModel::SetCurrent(model);
        return model->CreateElement(KyrLgcTextType).number;
    }();
    return element;
}

// The same point: equal coordinates, or both not a number (whose bits may differ from one computation to
// another).
bool SamePoint(const float* a, const float* b) {
    for (int i = 0; i < 2; ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    FuzzInput input(data, size);
    const int element = SymbolElement();
    const int type = input.Take<int8_t>();
    const int contact = input.Take<int8_t>();
    KyrLgcDrawing drawing;
    if (input.Take<uint8_t>() % 4 != 0) {
        KyrLgcDrawnText text;
        text.position[0] = input.Take<float>();
        text.position[1] = input.Take<float>();
        text.height = input.Take<float>();
        text.angle = input.Take<float>();
        drawing.texts.push_back(text);
    }
    drawing.hasBox = input.Take<uint8_t>() % 4 != 0;
    for (KyrLgcPoint& corner : drawing.box) corner = {input.Take<double>(), input.Take<double>()};
    KyrLgcDrawState::Get().Script(element) = drawing;

    const int live = KyrGraphicPrimitive::LiveCount();
    Kyr2DRoughSymbolRep* rep = Kyr2DRoughSymbolRep::CreateRep(KyrModelIdentificator(), element, type, contact,
                                                              Kyr2DAnnotationRep::Drawing, nullptr);
    FUZZ_REQUIRE(rep != nullptr);
    const int strokes = 2 + (type == 2 || type == 4) + (type == 3 || type == 4) + (contact == 2 || contact == 4) +
                        (contact == 1 || contact == 2);
    const int count = rep->GetGPCount();
    FUZZ_REQUIRE(count >= strokes);
    const int first = count - strokes + 1;
    for (int position = first; position <= count; ++position) {
        FUZZ_REQUIRE(rep->GetIdentifiers()[position] == 0);
        KyrGraphicAttributeSet set;
        FUZZ_REQUIRE(rep->GetAttribut(position, set) == 1);
        FUZZ_REQUIRE(set.GetThickness() == 1u);
    }
    auto* longLeg = dynamic_cast<Kyr2DLineGP*>(rep->GetGP(first + 1));
    FUZZ_REQUIRE(longLeg && longLeg->GetPointCount() == 2);
    if (contact == 1 || contact == 2) {
        auto* top = dynamic_cast<Kyr2DLineGP*>(rep->GetGP(count));
        FUZZ_REQUIRE(top && top->GetPointCount() == 2);
        FUZZ_REQUIRE(SamePoint(top->GetPoints(), longLeg->GetPoints() + 2));
    }
    KyrLgcState& legacy = KyrLgcState::Get();
    FUZZ_REQUIRE(legacy.CountCalls("v2sco4") == 1);
    FUZZ_REQUIRE(legacy.CountCalls("tcveli") == ((contact == 1 || contact == 2) ? 1 : 0));
    rep->Destroy();
    FUZZ_REQUIRE(KyrGraphicPrimitive::LiveCount() == live);
    KyrLgcDrawState::Get().scripted.clear();
    return 0;
}
