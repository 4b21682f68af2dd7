// Arbitrary associativity records (kinds and choices) on the two parents of a distance and on its constraint,
// with any points the new geometry gives per choice, then the dimension follows the geometry keeping its own look
// or that of another dimension lying on the points. Every call answers
// S_OK; no parent's choice is ever switched to a value of 2 or more, a choice of 2 or more (or negative) is never
// switched at all; from finite points the dimension line stays finite; the early object's subscription is as
// before.
#include <cmath>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrAnnAssociativity.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwEltAssocOnGeom.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISpecObject.h"
#include "KyrSmartPtr.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestGeometryConnection.h"

namespace {
KyrAnnAssociativity Record(FuzzInput& input) {
    KyrAnnAssociativity record;
    for (int word = 1; word <= 6; ++word) record.SetInt(word, input.Take<int8_t>());
    return record;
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
        // The points each parent offers under choice 0 and under any other choice.
        KyrMathPoint2D offered[2][2];
        bool finite = true;
        for (auto& parent : offered)
            for (KyrMathPoint2D& point : parent) {
                point = KyrMathPoint2D(input.Take<double>(), input.Take<double>());
                finite = finite && std::isfinite(point.GetX()) && std::isfinite(point.GetY()) &&
                         std::fabs(point.GetX()) < 1.0e6 && std::fabs(point.GetY()) < 1.0e6;
            }

        TestGeometryConnection::Attach();
        TestDimRepresentation::Attach();
        KyrDrwAnnotationStandIn::Attach("DrwDimension", KyrStandInProperties);
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        FUZZ_REQUIRE(attributes);
        KyrISpecObject_var constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        FUZZ_REQUIRE(SUCCEEDED(attributes->SetConstraint(constraint.get())));
        KyrSmartPtr<KyrDrwConnector> connectors[2];
        std::vector<KyrBaseUnknown_var> parents;
        for (int i = 0; i < 2; ++i) {
            if (flags & (1 << i)) {
                parents.push_back(nullptr);
                continue;
            }
            connectors[i] = KyrAdopt(new KyrDrwConnector(1));
            connectors[i]->SetAssociativity(records[i]);
            parents.push_back(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connectors[i].get())));
        }
        TestGeometryConnection::Of(constraint.get()).geometries = parents;
        KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(stored[0], stored[1], constraint.get());
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint.get());
        representation.measuresDistance = true;
        representation.measured[0] = offered[0][0];
        representation.measured[1] = offered[1][0];
        KyrIDrwDimDimension_var object(dimension.feature.get());
        FUZZ_REQUIRE(object);
        // The new geometry follows the choices the constraint stores.
        representation.beforeCompute = [&] {
            KyrAnnAssociativity first, second;
            KyrDrwDimServices::GetCstAssocDataForDistanceDim(constraint, first, second);
            representation.measured[0] = offered[0][first.GetInt(2) == 0 ? 0 : 1];
            representation.measured[1] = offered[1][second.GetInt(2) == 0 ? 0 : 1];
        };

        // The look to keep: another dimension whose line and extension lines lie on the offered points.
        TestDimension reference = DimensionBuilder::NewDimension(drawing);
        KyrIDrwDimDimension_var kept(reference.feature.get());
        FUZZ_REQUIRE(kept && kept->GetDimensionLine() && kept->GetExtensionLine());
        double a[2] = {offered[0][1].GetX(), offered[0][1].GetY()}, b[2] = {offered[1][1].GetX(), offered[1][1].GetY()};
        double m[2] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
        kept->GetDimensionLine()->SetPoints(a, b, m);
        kept->GetExtensionLine()->SetPoints(a, b, m);

        KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
        const int subscribed = early ? early->IsSubscribed() : 0;
        KyrIDrwEltAssocOnGeom_var associated(dimension.feature.get());
        FUZZ_REQUIRE(associated);
        dimension.feature->SetUpToDate(0);
        FUZZ_REQUIRE(associated->ReassociateOnGeometry(flags & 4 ? nullptr : reference.feature.get()) == S_OK);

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
            object->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
            for (auto& point : p) FUZZ_REQUIRE(std::isfinite(point[0]) && std::isfinite(point[1]));
        }
        if (early) FUZZ_REQUIRE(early->IsSubscribed() == subscribed);
    }
    return 0;
}
