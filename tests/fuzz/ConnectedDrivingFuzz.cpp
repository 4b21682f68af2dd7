// Whether a distance between a sketch element of the view and a drafting connector may drive, over what the host
// holds for the connector and the library did not write: its associativity record (six words, four reals, any
// value), the geometry behind it (2D or 3D seen in the view) and the curves of its generated items (lines, arcs
// and elliptic arcs of any coordinates, NaN and infinities included), with any dimension type and dimension line.
// The answer is 0 or 1, the legacy model's access is closed again, and a connector on 3D geometry whose items
// give no curve never drives a distance.
#include <cmath>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrGeoFactory.h"
#include "KyrIDrivingDimServices.h"
#include "KyrMfCst.h"
#include "KyrPCircle.h"
#include "KyrPEllipse.h"
#include "KyrPLine.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const int type = input.Take<uint8_t>() % 30;
        double line[4];
        for (double& value : line) value = input.Take<double>();
        KyrAnnAssociativity record;
        for (int word = 1; word <= 6; ++word) record.SetInt(word, input.Take<int32_t>());
        for (int real = 1; real <= 4; ++real) record.SetReal(real, input.Take<double>());
        const int count = input.Take<uint8_t>() % 5;

        AttachDimensionContracts();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIDrwDimDimension_var asDimension(dimension.feature.get());
        FUZZ_REQUIRE(asDimension);
        double p1[2] = {line[0], line[1]}, p2[2] = {line[2], line[3]}, p3[2] = {0.0, 0.0};
        asDimension->GetDimensionLine()->SetPoints(p1, p2, p3);

        // The sketch element: a line or a circle of the view.
        KyrBaseUnknown_var element =
            (setup & 1) ? KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(
                              KyrAdopt(new KyrDrwProfileCircle2D({0.0, 0.0}, 2.0)).get()))
                        : KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(
                              KyrAdopt(new KyrDrwProfileLine2D({0.0, 0.0}, {10.0, 0.0})).get()));
        auto connector = KyrAdopt(new KyrDrwConnector(3));
        connector->SetAssociativity(record);
        const bool on3D = (setup & 2) != 0;
        if (on3D) {
            KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 5}, {10, 5}}),
                                            KyrAnn3DGeometry(2, {{0, 5, 0}, {10, 5, 0}}));
        } else if (setup & 4) {
            KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 5}, {10, 5}}), KyrAnn3DGeometry());
            connector->AppendElement(static_cast<KyrI2DWFGeometry*>(
                KyrAdopt(new KyrDMLine2D({input.Take<double>(), input.Take<double>()},
                                         {input.Take<double>(), input.Take<double>()}))
                    .get()));
        }
        KyrGeoContainer* container = KyrCreateGkxContainer(0.001);
        FUZZ_REQUIRE(container);
        KyrGeoFactory* factory = container->GetProtectedFactory();
        KyrPlane* plane = factory->GetViewPlane();
        std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
        std::vector<KyrBaseUnknown_var> generated;
        bool curves = false;
        for (int k = 0; k < count; ++k) {
            const uint8_t kind = input.Take<uint8_t>() % 3;
            const double a = input.Take<double>(), b = input.Take<double>(), c = input.Take<double>(),
                         d = input.Take<double>();
            KyrPCurve* curve = nullptr;
            if (kind == 0) {
                curve = factory->CreatePLine(KyrSurParam(a, b), KyrSurParam(c, d), plane);
            } else if (kind == 1) {
                curve = factory->CreatePCircle(std::fabs(c), KyrSurParam(a, b), 0.0, std::fabs(d), plane);
            } else {
                curve = factory->CreatePEllipse(KyrSurParam(a, b), KyrMathVector2D(1.0, d), std::fabs(c) + 1.0,
                                                std::fabs(c) * 0.5, 0.0, 1.0, plane);
            }
            curves = curves || curve != nullptr;
            auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
            item->curve = curve;
            generated.emplace_back(static_cast<KyrIDrawItem*>(item.get()));
            items.push_back(item);
        }
        connector->SetGenItems(generated);

        // A measured distance of the view between the sketch element and the connector, tied to the dimension.
        KyrMfCst* constraint = TestDrivingDimension::Drive(dimension.feature.get(), 1);
        FUZZ_REQUIRE(constraint);
        constraint->SetCstElement(1, element.get());
        constraint->SetCstElement(2, static_cast<KyrIDrwConnector*>(connector.get()));

        KyrIDrivingDimServices_var services(dimension.feature.get());
        FUZZ_REQUIRE(services);
        const int answer = services->CanDrive();
        FUZZ_REQUIRE(answer == 0 || answer == 1);
        if (KyrvaModel* legacy = KyrvaModel::GetCurrent()) FUZZ_REQUIRE(legacy->OpenAccesses() == 0);
        if (on3D && !curves && type == 0) FUZZ_REQUIRE(answer == 0);
        container->Close();
    }
    return 0;
}
