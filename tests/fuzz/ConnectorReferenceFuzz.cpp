// A drafting connector as the reference of an annotation, its stored data the library did not write: its kind,
// its reference state and the annotation version of its associativity record, whether it has 2D geometry, an
// element, and computes its geometry itself, in a view drawn by hand or generated. Whatever the input, the
// markupable query fails exactly when it hands out no geometry, a kind outside 2 to 4 or a state outside 0
// and 1 hands out none, the curve list only grows on S_OK, and the projection leaves its outputs alone.
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwGenerationDataStandIn.h"
#include "KyrDrwMarkupableElement.h"
#include "KyrDrwView.h"
#include "KyrIAnnReference.h"
#include "contracts/TestViewLegacyServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
    TestViewLegacyServices::Attach();
    FuzzInput input(data, size);
    const int kind = input.Take<int8_t>();
    const int state = input.Take<int8_t>();
    const double version = input.Take<double>();
    const uint8_t flags = input.Take<uint8_t>();

    KyrSmartPtr<KyrDrwConnectorFeature> made = KyrAdopt(new KyrDrwConnectorFeature(kind));
    KyrDrwConnectorFeature* connector = made.get();
    KyrBaseUnknown_var held(static_cast<KyrIDrwConnector*>(connector));
    KyrAnnAssociativity record;
    record.SetReal(1, version);
    connector->SetAssociativity(record);
    connector->SetView(s.drawing.view.get());
    connector->SetComputeAnn2DGeomMode(flags & 2);
    if (flags & 1)
        KyrAnnAnnotable::ScriptGeometry(
            held.get(), KyrAnn2DGeometry(flags & 16 ? 1 : 2, {KyrMathPoint2D(1.0, 2.0), KyrMathPoint2D(4.0, 6.0)}),
            KyrAnn3DGeometry());
    KyrBaseUnknown_var element;
    if (flags & 4) {
        element = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwMarkupable*>(new KyrDrwMarkupableElement(7.0, 8.0))));
        connector->AppendElement(element.get());
    }
    KyrIDrwGenerationData_var generation;
    if (flags & 8) {
        generation = KyrAdopt(static_cast<KyrIDrwGenerationData*>(new KyrDrwGenerationDataStandIn));
        dynamic_cast<KyrDrwView*>(s.drawing.view->GetImpl())->SetGenerationData(generation.get());
    }
    KyrCntrUtilities::SetReferenceState(held.get(), state);
    KyrIDrwAssociativePosition_var position = KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
        new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone)));
    KyrIDrwAssociativeReference_var reference(position.get());
    KyrIAnn2DPresentationContext_var view(s.drawing.view.get());
    KyrIAnnReference_var annReference(held.get());
    FUZZ_REQUIRE(reference && view && annReference);

    KyrIDrwMarkupable_var markupable;
    const HRESULT found = annReference->GetMarkupableGeometry(reference, view, markupable);
    FUZZ_REQUIRE(FAILED(found) == !markupable);
    if (kind < 2 || kind > 4 || (state != 0 && state != 1)) FUZZ_REQUIRE(found == E_FAIL && !markupable);

    KyrListValKyrBaseUnknown_var curves;
    const HRESULT listed = annReference->Get2DCurves(reference, view, &curves);
    FUZZ_REQUIRE(listed == S_OK || listed == E_FAIL || listed == E_UNEXPECTED);
    if (listed != S_OK) FUZZ_REQUIRE(curves.Size() == 0);
    if (!markupable) FUZZ_REQUIRE(listed == S_OK && curves.Size() == 0);

    KyrMathPoint2D first(3.0, 3.0), second(3.0, 3.0);
    FUZZ_REQUIRE(annReference->ComputeProjection(reference, view, first, second) == E_FAIL);
    FUZZ_REQUIRE(first.GetX() == 3.0 && second.GetY() == 3.0);
    if (generation) dynamic_cast<KyrDrwView*>(s.drawing.view->GetImpl())->SetGenerationData(nullptr);
    return 0;
}
