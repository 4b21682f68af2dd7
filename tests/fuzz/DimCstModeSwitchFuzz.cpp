// The mode switch of a drafting dimension seen as its constraint, with the constraint's mode, type, value,
// sector and elements and the requested mode text taken from the input: the sketch edition and the early
// object's subscriptions are as they were afterwards, the dimension is tied to exactly one constraint (the old
// one, or a new one with the old one deleted: measured when measured was asked, driving when a constraint that is
// no 2D constraint was asked to drive), a kept constraint keeps its value and references.
#include <cmath>
#include <cstring>
#include <string>

#include "ConstraintDRW.h"
#include "ConstraintDYS.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrICst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISketch.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestViewSketch.h"

namespace {
KyrUnicodeString ModeFrom(int choice, const std::string& text) {
    switch (choice % 4) {
        case 0:
            return KyrCstVal_Mode_Constrained;
        case 1:
            return KyrCstVal_Mode_Measured;
        case 2:
            return CstMode_ERROR;
        default:
            return KyrUnicodeString(text.c_str());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int type = input.Take<int8_t>();
        const double value = input.Take<double>();
        const int sector = input.Take<int8_t>();
        const int elements = input.Take<uint8_t>() % 4;
        const int heldMode = input.Take<uint8_t>();
        const int askedMode = input.Take<uint8_t>();
        const std::string heldText = input.Piece();
        const std::string askedText = input.Piece();
        const bool twoD = flags & 1, sketch = flags & 2, opened = flags & 4, subscribe = flags & 8;

        TestDrawing drawing("Fuzz");
        AttachDimensionContractsWithLibraryHandler();
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = sketch;
        KyrISketch_var viewSketch(drawing.view.get());
        FUZZ_REQUIRE(viewSketch);
        if (opened) viewSketch->OpenEdition(0);
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        FUZZ_REQUIRE(dimension.feature);

        KyrSmartPtr<KyrMfCst> constraint;
        if (twoD)
            constraint = KyrAdopt<KyrMfCst>(new ConstraintDRW("Cst", type));
        else
            constraint = KyrAdopt<KyrMfCst>(new ConstraintDYS("Cst", type));
        KyrSpecContainer::FromComponent(drawing.container.get())->AddFeature(constraint.get());
        auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
        for (int i = 1; i <= elements; ++i) constraint->SetCstElement(i, line.get());
        constraint->SetCstValue(1, value);
        constraint->SetAngleSector(sector);
        constraint->SetCstMode(ModeFrom(heldMode, heldText));
        FUZZ_REQUIRE(SUCCEEDED(KyrIAnnDimensionModel_var(dimension.feature.get())
                                   ->SetConstraint(static_cast<KyrSpecObject*>(constraint.get()))));
        KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
        if (early && subscribe) early->Subscribe();
        const int subscribed = early ? early->IsSubscribed() : 0;
        const KyrUnicodeString before = constraint->GetCstMode();
        const double valueBefore = constraint->GetCstValue(1);
        const ULONG references = constraint->GetRefCount();

        KyrICst_var cst(dimension.feature.get());
        FUZZ_REQUIRE(cst);
        const KyrUnicodeString asked = ModeFrom(askedMode, askedText);
        cst->SetCstMode(asked);
        cst = nullptr;

        FUZZ_REQUIRE(viewSketch->IsInEditMode() == (opened ? 1 : 0));
        FUZZ_REQUIRE(!early || early->IsSubscribed() == subscribed);
        KyrBaseUnknown* holder = nullptr;
        KyrIDrwDimDimension_var(dimension.feature.get())->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var tied = KyrAdopt(holder);
        FUZZ_REQUIRE(tied);
        const bool kept = tied->IsEqual(static_cast<KyrSpecObject*>(constraint.get())) != 0;
        // Exactly one constraint: the old one kept, or a new one and the old one deleted.
        FUZZ_REQUIRE(kept != constraint->IsRemoved());
        if (!kept) {
            const bool measured = asked == KyrCstVal_Mode_Measured;
            FUZZ_REQUIRE(sketch && !(before == asked) && (measured || !twoD));
            FUZZ_REQUIRE(KyrICst_var(tied.get())->GetCstMode() ==
                         (measured ? KyrCstVal_Mode_Measured : KyrCstVal_Mode_Constrained));
        }
        tied = nullptr;
        if (kept) {
            const bool drives = twoD && sketch && asked == KyrCstVal_Mode_Constrained && !(before == asked);
            FUZZ_REQUIRE(constraint->GetCstMode() == (drives ? asked : before));
            const double valueAfter = constraint->GetCstValue(1);
            FUZZ_REQUIRE(std::memcmp(&valueBefore, &valueAfter, sizeof valueAfter) == 0);
            FUZZ_REQUIRE(constraint->GetRefCount() == references);
        }
    }
    return 0;
}
