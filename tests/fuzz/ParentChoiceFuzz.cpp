// Arbitrary associativity records (kinds and choices) on the two parents of a distance made by the view's own legacy
// services and on its constraint, and any segments under the parents before and after the geometry is replaced: each
// parent is a connector on a segment of the view, whose start its choice 0 picks and whose end its choice 1 picks.
// The dimension (measured in true length or along x, as the input says) is first built on its constraint, then
// follows the new segments: it computes, compares its look and searches the choices of its parents when the look
// changed. Every call answers S_OK; no parent's choice is ever switched to a value of 2 or more, a choice of 2 or
// more (or negative) is never switched at all; from finite points the dimension line stays finite; the early
// object's subscription is as before.
#include <cmath>
#include <memory>
#include <vector>

#include "CCPTestDoubles.h"
#include "FuzzCheck.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrICst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionalDataSet.h"
#include "contracts/TestViewSketch.h"

namespace {
// The host's dimension takes part in drafting updates.
class FuzzUpdateListener : public KyrIDrwUpdateListener {};

KyrAnnAssociativity Record(FuzzInput& input) {
    KyrAnnAssociativity record;
    for (int word = 1; word <= 6; ++word) record.SetInt(word, input.Take<int8_t>());
    return record;
}

bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY()) && std::fabs(point.GetX()) < 1.0e6 &&
           std::fabs(point.GetY()) < 1.0e6;
}

// The segment from the start to the end as the annotation geometry of the line.
void Draw(KyrDMLine2D& line, const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    line.SetEnds(start, end);
    KyrAnnAnnotable::ScriptGeometry(static_cast<IDMCurve2D*>(&line), KyrAnn2DGeometry(2, {start, end}), {});
}

// A distance between two points of the view, made by the view's own legacy services as a command makes it (they
// store the records the expert gave both selections on the constraint).
KyrIDrwDimDimension_var MakeDistance(TestDrawing& drawing, std::vector<KyrBaseUnknown_var>& elements) {
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
    for (const KyrMathPoint2D& at : {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(50.0, 0.0)}) {
        KyrSmartPtr<KyrDMPoint2D> point = KyrAdopt(new KyrDMPoint2D(at));
        point->SetView(drawing.view.get());
        KyrBaseUnknown_var element(point->GetImpl());
        KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(1, {at}), {});
        elements.push_back(element);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), element.get(), &at, 0));
        selections.Append(owned.back().get());
    }
    KyrIDrwViewLegacyServices_var services(drawing.view.get());
    if (!services) return nullptr;
    return services->CreateDrwDimension(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                        KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        KyrAnnAssociativity records[2] = {Record(input), Record(input)};
        KyrAnnAssociativity stored[2] = {Record(input), Record(input)};
        // The start and the end of each parent's segment (the points its choices 0 and 1 pick): before, then after
        // the geometry was replaced.
        KyrMathPoint2D offered[2][2][2];
        bool finite = true;
        for (auto& time : offered)
            for (auto& parent : time)
                for (KyrMathPoint2D& point : parent) {
                    point = KyrMathPoint2D(input.Take<double>(), input.Take<double>());
                    finite = finite && Finite(point);
                }

        AttachDimensionContracts();
        TestDimensionalDataSet::Attach();
        TestViewSketch::Attach();
        ccp::Attach<KyrIDrwUpdateListener, FuzzUpdateListener>("DrwDimension");
        KyrDrwAnnotationStandIn::Attach("DrwDimension", KyrStandInProperties);
        TestDrawing drawing("Fuzz");
        std::vector<KyrBaseUnknown_var> elements;
        KyrIDrwDimDimension_var dimension = MakeDistance(drawing, elements);
        FUZZ_REQUIRE(dimension);
        KyrBaseUnknown* holder = nullptr;
        FUZZ_REQUIRE(SUCCEEDED(dimension->GetConstraintOrParameter(holder)) && holder);
        KyrBaseUnknown_var constraint = KyrAdopt(holder);

        // The parents: connectors on the two segments, or none where the input says so.
        KyrICst_var cst(constraint.get());
        FUZZ_REQUIRE(cst);
        KyrSmartPtr<KyrDMLine2D> segments[2];
        KyrSmartPtr<KyrDrwConnector> connectors[2];
        for (int i = 0; i < 2; ++i) {
            if (flags & (1 << i)) {
                FUZZ_REQUIRE(cst->SetCstElement(i + 1, nullptr) == S_OK);
                continue;
            }
            segments[i] = KyrAdopt(new KyrDMLine2D(offered[0][i][0], offered[0][i][1]));
            segments[i]->SetView(drawing.view.get());
            Draw(*segments[i], offered[0][i][0], offered[0][i][1]);
            connectors[i] = KyrAdopt(new KyrDrwConnector(1));
            connectors[i]->SetConnectorFeature(true);
            connectors[i]->AppendPointed(static_cast<IDMCurve2D*>(segments[i].get()));
            connectors[i]->SetAssociativity(records[i]);
            FUZZ_REQUIRE(cst->SetCstElement(i + 1, static_cast<KyrIDrwConnector*>(connectors[i].get())) == S_OK);
        }
        KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(stored[0], stored[1], constraint.get());
        KyrIDrwDimDimensionMdl_var model(dimension.get());
        FUZZ_REQUIRE(model);
        // Along x or in true length.
        if (flags & 4) model->SetMeasuringRepresentationModes(1, 1);
        model->Build(10);

        // The geometry is replaced: the host marks the dimension and asks it to follow.
        for (int i = 0; i < 2; ++i)
            if (segments[i]) Draw(*segments[i], offered[1][i][0], offered[1][i][1]);
        KyrIDrwSubscriber_var early(KyrDrwDimServices::GetDimensionEarly(dimension.get()).get());
        const int subscribed = early ? early->IsSubscribed() : 0;
        KyrIDrwEltAssocOnGeom_var associated(dimension.get());
        FUZZ_REQUIRE(associated);
        KyrISpecObject_var(dimension.get())->SetUpToDate(0);
        FUZZ_REQUIRE(associated->ReassociateOnGeometry(nullptr) == S_OK);

        for (int i = 0; i < 2; ++i) {
            if (!connectors[i]) continue;
            KyrAnnAssociativity now;
            connectors[i]->GetAssociativity(now);
            const int before = records[i].GetInt(2), after = now.GetInt(2);
            if (before != 0 && before != 1) FUZZ_REQUIRE(after == before);
            FUZZ_REQUIRE(after == before || after == 0 || after == 1);
        }
        if (finite) {
            double p[3][2] = {};
            dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
            for (auto& point : p) FUZZ_REQUIRE(std::isfinite(point[0]) && std::isfinite(point[1]));
        }
        if (early) FUZZ_REQUIRE(early->IsSubscribed() == subscribed);
    }
    return 0;
}
