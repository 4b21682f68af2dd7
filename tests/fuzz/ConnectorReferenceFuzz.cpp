// A drafting connector as the reference of an annotation, its stored data the library did not write: its kind,
// its reference state and the annotation version of its associativity record, whether it has 2D geometry, an
// element, and computes its geometry itself, in a view drawn by hand or generated; or, traced in a generated view
// by draw items of any geometry, projected from any point of the annotation's position at any level. Whatever
// the input, the markupable query fails exactly when it hands out no geometry, a kind outside 2 to 4 or a state
// outside 0 and 1 hands out none, the curve list only grows on S_OK, and the projection either fails leaving its
// outputs alone or answers the end points of one of the bag's items.
#include <cmath>
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "GeneratedViews.h"
#include "IDMPoint2D.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrawItemStandIn.h"
#include "KyrIDrwBagOfItems.h"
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
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestViewSpec.h"

namespace {
bool SameBits(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const double left[2] = {a.GetX(), a.GetY()}, right[2] = {b.GetX(), b.GetY()};
    return std::memcmp(left, right, sizeof left) == 0;
}

// Whether the two points are the end points of an item of the bag (a point item's point twice).
bool EndsOfAnItem(KyrIDrwBagOfItems* bag, const KyrMathPoint2D& first, const KyrMathPoint2D& second) {
    for (int k = 1; k <= bag->GetNumberOfItems(); ++k) {
        KyrIDrawItem_var item = bag->GetItem(k);
        KyrMathPoint2D start, end;
        if (IDMPoint2D_var point{item.get()}) {
            if (FAILED(point->GetCoordinates(start))) continue;
            end = start;
        } else if (IDMCurve2D_var curve{item.get()}) {
            if (FAILED(curve->GetEndPoints(start, end))) continue;
        } else {
            continue;
        }
        if (SameBits(start, first) && SameBits(end, second)) return true;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession s;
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
    // Traced in a generated view by the items the input gives (the first one the connector's own trace).
    std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
    const bool traced = flags & 32;
    if (traced) {
        TestViewSpec::Attach();
        TestBuildDoubles::Attach();
        GeneratedViews::Generate(s.drawing.view.get());
        const int count = input.Take<uint8_t>() % 6;
        std::vector<KyrBaseUnknown_var> traces;
        for (int k = 0; k < count; ++k) {
            const uint8_t type = input.Take<uint8_t>();
            const double x = input.Take<double>(), y = input.Take<double>();
            const double u = input.Take<double>(), v = input.Take<double>();
            auto item = KyrAdopt(new KyrDrawItemStandIn(type % 3 == 2 ? "KyrEarlyGenPoint" : "KyrEarlyGenItem"));
            if (type % 3 == 0) {
                item->geometry = KyrAdopt(new KyrDMLine2D({x, y}, {u, v}));
                item->start = KyrMathPoint2D(x, y);
                item->end = KyrMathPoint2D(u, v);
            } else if (type % 3 == 1) {
                item->geometry = KyrAdopt(new KyrDMCircle2D({x, y}, std::fabs(u), v, v + (type >> 2) * 0.25));
            } else {
                item->geometry = KyrAdopt(new KyrDMPoint2D({x, y}));
                item->start = item->end = KyrMathPoint2D(x, y);
            }
            traces.emplace_back(static_cast<KyrIDrawItem*>(item.get()));
            items.push_back(item);
        }
        connector->SetGenItemsOfFilter(0xF3, traces);
        KyrAnn2DGeometry own(2, {KyrMathPoint2D(1.0, 2.0), KyrMathPoint2D(4.0, 6.0)});
        if (!items.empty()) items.front()->GetAnn2DGeometry(own);
        KyrAnnAnnotable::ScriptGeometry(held.get(), own, KyrAnn3DGeometry());
    }
    KyrIDrwGenerationData_var generation;
    if (flags & 8 && !traced) {
        generation = KyrAdopt(static_cast<KyrIDrwGenerationData*>(new KyrDrwGenerationDataStandIn));
        dynamic_cast<KyrDrwView*>(s.drawing.view->GetImpl())->SetGenerationData(generation.get());
    }
    KyrCntrUtilities::SetReferenceState(held.get(), state);
    KyrSmartPtr<KyrDrwAssociativePosition> own =
        KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone));
    if (traced) {
        own->version = 20;
        const double x = input.Take<double>(), y = input.Take<double>();
        own->SetPoint(x, y);
        own->level = input.Take<int8_t>();
    }
    KyrIDrwAssociativePosition_var position(static_cast<KyrIDrwAssociativePosition*>(own.get()));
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
    const HRESULT projected = annReference->ComputeProjection(reference, view, first, second);
    KyrIDrwBagOfItems_var bag(markupable.get());
    if (projected == E_FAIL) {
        FUZZ_REQUIRE(first.GetX() == 3.0 && first.GetY() == 3.0 && second.GetX() == 3.0 && second.GetY() == 3.0);
    } else {
        // Only a bag is projected onto, and an answer is the end points of one of its items.
        FUZZ_REQUIRE(projected == S_OK || projected == S_FALSE);
        FUZZ_REQUIRE(bag && EndsOfAnItem(bag.get(), first, second));
    }
    if (!bag) FUZZ_REQUIRE(projected == E_FAIL);
    if (generation) dynamic_cast<KyrDrwView*>(s.drawing.view->GetImpl())->SetGenerationData(nullptr);
    return 0;
}
