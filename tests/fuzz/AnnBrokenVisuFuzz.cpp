// The display of an annotation break over whatever a drawing stores for it: any stored type (kind and mirrored
// flag), visual scale (present or not, infinite and not-a-number ones included), orientation, position, context
// property, and any text group and text axis of its legacy text. Whatever the input, the answer is the placed
// representation, the empty bag or nothing as the stored values call for, the caller's legacy display context,
// visualisation and text group are in force again afterwards, the read context is closed and nothing stays
// allocated.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "FuzzCheck.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DDimensionsSystemRep.h"
#include "Kyr2DRep.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrGraphicPrimitive.h"
#include "KyrHostSession.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    VelmoraEnsureRegistered();
    KyrHostSession session;
    TestDrawing drawing;
    KyrvaModel* model = drawing.LegacyModel();
    FUZZ_REQUIRE(model);
    KyrvaModel::SetCurrent(model);

    const int32_t type = input.Take<int32_t>();
    const uint8_t present = input.Take<uint8_t>();
    const double scale = input.Take<double>(), orientation = input.Take<double>();
    const double x = input.Take<double>(), y = input.Take<double>();
    const uint16_t context = input.Take<uint16_t>();
    std::array<double, 6> group{};
    for (double& value : group) value = input.Take<double>();
    const double axis = input.Take<double>();
    // The fourth value is the code of the group's angle: make 1 likely.
    if (present & 4) group[3] = 1.0;

    KyrISpecObject_var feature = drawing.Instanciate("DrwAnnBroken", "Break");
    KyrIDrwAnnBroken_var broken(feature.get());
    KyrISpecAttrAccess_var access(feature.get());
    FUZZ_REQUIRE(broken && access);
    access->SetInteger(KyrAdopt(access->GetAttrKey("DrwAnnBrokenType")), type);
    if (present & 1) access->SetDouble(KyrAdopt(access->GetAttrKey("VisualScale")), scale);
    broken->SetOrientation(orientation);
    broken->SetPosition(x, y);
    if (present & 2) KyrIProperty_var(feature.get())->SetShortProperty("Context", context);

    const int kind = type % 10;
    const char* lateType = kind == 1 ? KyrLgcDimensionType : kind == 3 ? KyrLgcDimSystemType : KyrLgcTextType;
    KyrLgcElement& element = model->CreateElement(lateType);
    const int number = element.number;
    int text = kind == 3 ? 0 : number;
    if (kind == 1) {
        KyrLgcElement& own = model->CreateElement(KyrLgcTextType);
        own.owner = number;
        model->GetElement(number)->textElement = own.number;
        text = own.number;
    }
    const int mode = (kind == 1 || kind == 3) ? 6 : 7;
    if (text) {
        model->GetElement(text)->textGroups[mode] = group;
        model->GetElement(text)->textAxis = axis;
    }
    KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(feature.get()),
                                             KyrILinkableObject_var(model->GetEntity(number)->GetPlug()));

    KyrLgcState& legacy = KyrLgcState::Get();
    SetCurrentAnndVisuContext(5);
    legacy.visu.scale = 0.25f;
    legacy.visu.matrix[7] = 9.0f;
    const KyrLgcVisu visu = legacy.visu;
    const int live = KyrGraphicPrimitive::LiveCount();

    KyrI2DGeoVisu_var display(feature.get());
    FUZZ_REQUIRE(display);
    KyrRep* rep = display->BuildRep();

    // What the stored values call for.
    const bool bagged = (present & 1) != 0;
    const bool contextRead = (present & 2) && context <= 1;  // an absent context cannot be read
    // A system is drawn by its own representation, an annotation by its legacy element.
    const bool drawn = contextRead;
    if (!bagged && !drawn) {
        FUZZ_REQUIRE(rep == nullptr);
    } else {
        FUZZ_REQUIRE(rep != nullptr);
        auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
        FUZZ_REQUIRE(bagged == (bag != nullptr && !dynamic_cast<Kyr2DDimensionsSystemRep*>(rep)));
        if (bagged) {
            FUZZ_REQUIRE(bag->GetChildren().size() == (drawn ? 1u : 0u));
            FUZZ_REQUIRE(bag->GetMatrix() != nullptr);
        }
        KyrRep* inner = bagged ? (bag->GetChildren().empty() ? nullptr : bag->GetChildren()[0]) : rep;
        auto* annotation = dynamic_cast<Kyr2DAnnotationRep*>(inner);
        auto* system = dynamic_cast<Kyr2DDimensionsSystemRep*>(inner);
        FUZZ_REQUIRE((drawn && kind != 3) == (annotation != nullptr));
        FUZZ_REQUIRE((drawn && kind == 3) == (system != nullptr));
        if (annotation) FUZZ_REQUIRE(annotation->GetElementNumber() == number);
        if (system) FUZZ_REQUIRE(system->GetId().GetObject() == feature->GetImpl() && system->GetChildren().empty());
        rep->Destroy();
    }
    FUZZ_REQUIRE(KyrGraphicPrimitive::LiveCount() == live);

    FUZZ_REQUIRE(legacy.prjDepth == 0);
    FUZZ_REQUIRE(GetCurrentAnndVisuContext() == 5);
    FUZZ_REQUIRE(legacy.visu.scale == visu.scale && legacy.visu.factor == visu.factor);
    FUZZ_REQUIRE(std::equal(visu.matrix, visu.matrix + 15, legacy.visu.matrix));
    FUZZ_REQUIRE(std::equal(visu.window, visu.window + 6, legacy.visu.window));
    FUZZ_REQUIRE(legacy.visu.flag1 == visu.flag1 && legacy.visu.flag2 == visu.flag2);
    if (text) {
        const std::array<double, 6>& after = model->GetElement(text)->textGroups[mode];
        for (int i = 0; i < 6; ++i) FUZZ_REQUIRE(SameValue(group[i], after[i]));
    }
    return 0;
}
