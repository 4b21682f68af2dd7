// A description of any points, value and kind of dimension, with any creation type, parents, modes, sector and
// position, carried across a view broken by up to two bands of any place and shift (or not broken), then a
// point and a position of any value converted. Every call answers S_OK; a view that is not broken and the
// creation types 7 and 10 leave the description as it was to the bit; from finite points within the coordinate
// bound the description and the converted points stay finite.
#include <cmath>
#include <cstring>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrAnnDescription.h"
#include "KyrAnnServices.h"
#include "KyrDMGeometry2D.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionObjects.h"
#include "SketchConstraint.h"
#include "GeneratedViews.h"

namespace {
const int kTypes[] = {0, 1, 2, 3, 4, 5, 9, 14, 22, 23, 20};

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Bounded(double value) {
    return std::isfinite(value) && std::fabs(value) < 1.0e6;
}

// A parent of the kind the byte names: none, a draw item, a legacy line, a plain connector, a connector of a
// technological link of kind 1 or 2.
KyrBaseUnknown_var Parent(uint8_t kind) {
    switch (kind % 6) {
        case 1:
            return KyrAdopt(static_cast<KyrBaseUnknown*>(new TestDrawItem));
        case 2:
            return KyrAdopt(
                static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0.0, 0.0}, {1.0, 0.0}))));
        case 3:
        case 4:
        case 5: {
            KyrBaseUnknown_var connector =
                KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(kind % 6))));
            if (kind % 6 != 3) KyrAnnServices::SetTechnoLinkCntr(connector.get(), 1, kind % 6 - 3);
            return connector;
        }
        default:
            return nullptr;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int type = kTypes[input.Take<uint8_t>() % (sizeof kTypes / sizeof kTypes[0])];
        const int creationType = input.Take<uint8_t>() % 11;
        const uint8_t parentKinds[3] = {input.Take<uint8_t>(), input.Take<uint8_t>(), input.Take<uint8_t>()};
        const int measuringMode = input.Take<uint8_t>() % 6, representationMode = input.Take<uint8_t>() % 8;
        const int sector = input.Take<uint8_t>() % 9 - 1;
        const double position[2] = {input.Take<double>(), input.Take<double>()};
        double bands[2][3];
        for (auto& band : bands)
            for (double& value : band) value = input.Take<double>();
        KyrMathPoint2D points[7];
        bool bounded = Bounded(position[0]) && Bounded(position[1]);
        for (KyrMathPoint2D& point : points) {
            point = KyrMathPoint2D(input.Take<double>(), input.Take<double>());
            bounded = bounded && Bounded(point.GetX()) && Bounded(point.GetY());
        }
        const double value = input.Take<double>();
        const bool broken = flags & 1, twoBands = flags & 2, breakGap = flags & 4;
        const int kind = flags & 8 ? 20 : 5;

        TestDimensionObjects::Attach();
        TestDrawing drawing("Fuzz");
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        KyrIDrwDimDimension_var object(dimension.feature.get());
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        FUZZ_REQUIRE(object && model && attributes && annotation);
        model->SetCreationType(creationType);
        model->SetMeasuringRepresentationModes(measuringMode, representationMode);
        model->SetAngleSector(sector);
        if (breakGap) model->SetAddBreakGap(1);
        annotation->SetPosition(position[0], position[1]);
        KyrISpecObject_var constraint = MakeSketchConstraint(drawing, 0);
        FUZZ_REQUIRE(constraint);
        FUZZ_REQUIRE(SUCCEEDED(attributes->SetConstraint(constraint.get())));
        std::vector<KyrBaseUnknown_var> parents;
        for (uint8_t parentKind : parentKinds) parents.push_back(Parent(parentKind));
        FUZZ_REQUIRE(SetSketchConstraintElements(constraint.get(), parents));

        KyrBaseUnknown* view = drawing.view.get();
        if (broken) {
            KyrDrwBreakViewStandIn& breaks = GeneratedViews::BreakOfKind(view, kind);
            breaks.AddBand(bands[0][0], bands[0][0] + std::fabs(bands[0][1]), bands[0][2]);
            if (twoBands) breaks.AddBand(bands[1][0], bands[1][0] + std::fabs(bands[1][1]), bands[1][2]);
            for (const auto& band : bands)
                for (double v : band) bounded = bounded && Bounded(v);
        }

        KyrAnnDescription description(type);
        description.SetPoints(points);
        description.SetValue(value);
        FUZZ_REQUIRE(KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, object.get(), description) == S_OK);
        KyrMathPoint2D after[7];
        description.GetPoints(after);
        // The creation type as the model reads it: outside 0 to 3 and 5 to 9, 10.
        const int readType = model->GetCreationType();
        if (!broken || readType == 7 || readType == 10) {
            for (int k = 0; k < 7; ++k)
                FUZZ_REQUIRE(SameBits(after[k].GetX(), points[k].GetX()) &&
                             SameBits(after[k].GetY(), points[k].GetY()));
            FUZZ_REQUIRE(SameBits(description.GetValue(), value));
        } else if (bounded && std::isfinite(value)) {
            for (const KyrMathPoint2D& point : after)
                FUZZ_REQUIRE(std::isfinite(point.GetX()) && std::isfinite(point.GetY()));
            FUZZ_REQUIRE(std::isfinite(description.GetValue()));
        }

        for (unsigned char toUnbroken : {0, 1}) {
            double point[2] = {position[0], position[1]};
            FUZZ_REQUIRE(KyrDrwBrokenViewServices::ConvertPointInBrokenView(view, object.get(), point, toUnbroken) ==
                         S_OK);
            if (!broken) FUZZ_REQUIRE(SameBits(point[0], position[0]) && SameBits(point[1], position[1]));
            if (bounded) FUZZ_REQUIRE(std::isfinite(point[0]) && std::isfinite(point[1]));
        }
        double moved[2] = {position[0], position[1]};
        FUZZ_REQUIRE(KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(view, object.get(), moved) == S_OK);
        if (bounded) FUZZ_REQUIRE(std::isfinite(moved[0]) && std::isfinite(moved[1]));
    }
    return 0;
}
