// The description of a generated dimension from generation data the library did not write, through the views'
// legacy services: a dimension generated in the view by its legacy dimension factory (or a bare one without
// generation data), whose record then names any first object (the generating body, another feature, none) and
// second object, answers or fails, carries an identifier or not, and whose 3D constraint has any code, radius flag,
// value and math (NaN and infinities included), asked with any dimension type, creation type, position and build
// mode. Each call answers a description or null: a bare dimension and a record without first object give none,
// build modes other than 15, 17 and 25 leave the description as it was, mode 15 without position is refused, and
// every description answered keeps the type asked or one of the types a generated description takes. The constraint
// is a part's ("ConstraintDYS") or of a type no constraint handler extends, with any count of values and internal
// feature type, and its parameter (a length, or a real one without tolerance) any tolerance: the dimension's main
// tolerance changes only when a set tolerance reaches it, to the parameter's values, doubled as the constraint says.
#include <cmath>
#include <memory>

#include "ConstraintDYS.h"
#include "FuzzCheck.h"
#include "KyrCstAttributes.h"
#include "FuzzSession.h"
#include "KyrAnnDescription.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDimVisualizationStandIn.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIParmTolerance.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrMfCst.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"

namespace {
bool Same(const KyrAnnDescription& a, const KyrAnnDescription& b) {
    if (a.GetMode() != b.GetMode()) return false;
    for (int k = 1; k <= 7; ++k) {
        const KyrMathPoint2D p = a.GetPoint(k), q = b.GetPoint(k);
        // Bitwise comparison through equality, NaN never stored by the test's start description.
        if (p.GetX() != q.GetX() || p.GetY() != q.GetY()) return false;
    }
    return true;
}

// Equal as stored, NaN equal to NaN.
bool SameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The main tolerance values of a dimension with a value, zeros without.
std::pair<double, double> MainTolerance(const KyrISpecObject_var& dimension) {
    KyrIDrwDimDimension_var asDimension(dimension.get());
    KyrIDrwDimValue_var value = asDimension ? asDimension->GetValue() : nullptr;
    KyrIDrwDimValueComponent_var main = value ? value->GetMainComponent() : nullptr;
    KyrIDrwDimTolerance_var tolerance = main ? main->GetTolerance() : nullptr;
    if (!tolerance) return {0.0, 0.0};
    return {tolerance->GetUpperValue(), tolerance->GetLowerValue()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const uint8_t record = input.Take<uint8_t>();
        const int code = input.Take<uint8_t>() % 20;
        const double value = input.Take<double>();
        KyrDimMath math;
        for (int k = 1; k <= 5; ++k) {
            const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
            math.SetPoint(k, KyrMathPoint(x, y, z));
        }
        const double nx = input.Take<double>(), ny = input.Take<double>(), nz = input.Take<double>();
        math.SetNormal(KyrMathVector(nx, ny, nz));
        const int type = input.Take<int32_t>();
        const int creationType = input.Take<int32_t>();
        const int mode = input.Take<int32_t>();
        double position[2] = {input.Take<double>(), input.Take<double>()};
        // The tolerance side: bit 0 the set flag, bit 1 a part's constraint, bit 2 a cylinder-radius internal
        // feature, bit 3 a real parameter (no tolerance); the count of values; the lower and upper values.
        const uint8_t toleranceSide = input.Take<uint8_t>();
        const int count = input.Take<int32_t>();
        const double lower = input.Take<double>(), upper = input.Take<double>();
        const std::string identifier = input.Rest();

        TestDrawing drawing("Fuzz");
        KyrIAnnViewLegacyServices_var services(drawing.view.get());
        KyrIDrwViewLegacyServices_var factory(drawing.view.get());
        FUZZ_REQUIRE(services && factory);
        KyrSmartPtr<KyrSpecDocument> part = KyrSpecDocument::New("Part1", "KyrPart");
        KyrBaseUnknown_var partContainer(static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        KyrSpecContainer* container = KyrSpecContainer::FromComponent(partContainer.get());
        auto body = KyrAdopt(new KyrDimVisualizationStandIn);
        container->AddFeature(body.get());
        KyrBaseUnknown_var bodyObject(static_cast<KyrSpecObject*>(body.get()));

        // The constraint as first generated: a distance of 40, then changed to what the input gives.
        const bool partConstraint = (toleranceSide & 2) != 0;
        KyrSmartPtr<KyrMfCst> constraint =
            KyrAdopt(partConstraint ? static_cast<KyrMfCst*>(new ConstraintDYS("Constraint", 2))
                                    : new KyrMfCst("DimCst3D", "Constraint", 2, 1.0));
        container->AddFeature(constraint.get());
        KyrBaseUnknown_var source(static_cast<KyrSpecObject*>(constraint.get()));
        constraint->SetCstValueParameter(
            1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0)).get()));
        KyrDimMath first;
        first.SetPoint(2, KyrMathPoint(40, 0, 0));
        first.SetPoint(4, KyrMathPoint(0, 10, 0));
        first.SetPoint(5, KyrMathPoint(40, 10, 0));
        first.SetNormal(KyrMathVector(0, 0, 1));
        constraint->SetDimMath(first);
        body->constraints.push_back(source);

        const bool generated = (setup & 1) != 0;
        KyrISpecObject_var dimension;
        if (generated) {
            KyrBaseUnknown_var representation = source;
            int index = -1;
            services->FindDimensionRepresentation(KyrBaseUnknown_var(drawing.view.get()), bodyObject, representation,
                                                  &index, 0, 0, nullptr, nullptr, nullptr);
            FUZZ_REQUIRE(representation && index == 0);
            KyrIDrwDimDimension_var made =
                factory->CreateDimension(KyrDrwDimType(0), KyrIDimRepresentation_var(representation.get()), bodyObject,
                                         nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr);
            FUZZ_REQUIRE(made && !KyrDftGenDimInfoStandIn::Made().empty());
            dimension = KyrISpecObject_var(made.get());
        } else {
            dimension = drawing.Instanciate("DrwDimension");
            FUZZ_REQUIRE(dimension);
        }
        bool recordHasFirst = false;
        if (generated) {
            KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made().back().get();
            auto other = KyrAdopt(new KyrSpecObject("Other", "Other"));
            switch (record & 3) {
                case 0:
                    info->firstElement = nullptr;
                    break;
                case 1:
                    info->firstElement = bodyObject;
                    break;
                default:
                    info->firstElement = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(other.get()));
                    break;
            }
            recordHasFirst = info->firstElement != nullptr;
            if (record & 4) info->secondElement = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(other.get()));
            if (record & 8) info->elementsStatus = E_FAIL;
            if (record & 16) info->identifier = KyrUnicodeString(identifier.c_str());
        }
        if (KyrIDrwDimDimensionMdl_var model(dimension.get()); model && (setup & 2)) model->SetCreationType(creationType);

        // The 3D side as the input leaves it.
        constraint->SetType(code);
        constraint->SetRadius((setup & 4) != 0);
        const bool realParameter = (toleranceSide & 8) != 0;
        auto parameter = KyrAdopt(new KyrPnxParm(realParameter ? "RealParameter" : "LengthParameter", "Length", value));
        if (KyrIParmTolerance_var tolerance(static_cast<KyrIPnxParm*>(parameter.get())); tolerance)
            tolerance->SetTolerance(toleranceSide & 1, lower, upper);
        constraint->SetCstValueParameter(1, KyrIPnxParm_var(static_cast<KyrIPnxParm*>(parameter.get())));
        constraint->SetCount(count);
        if (toleranceSide & 4) constraint->SetInternalFeatureType(KyrCstVal_Type_CylinderRadius);
        constraint->SetDimMath(math);
        if (setup & 8) body->constraints.clear();
        const std::pair<double, double> before = MainTolerance(dimension);

        double* at = (setup & 16) ? position : nullptr;
        std::unique_ptr<KyrAnnDescription> described(services->CreateGeneratedDimensionDescription(
            KyrDrwDimType(type), dimension, source, KyrBaseUnknown_var(drawing.view.get()), at));
        if (!generated || !recordHasFirst || (record & 8)) FUZZ_REQUIRE(!described);
        if (described) {
            const int m = described->GetMode();
            FUZZ_REQUIRE(m == type || m == 0 || m == 2 || m == 4 || m == 5 || m == 7 || m == 9 || m == 11 || m == 20);
        }
        described.reset();
        const std::pair<double, double> after = MainTolerance(dimension);
        const bool reachesTolerances = generated && recordHasFirst && !(record & 8) && type != 9 && type != 11;
        const bool toleranceGiven = partConstraint && !realParameter && (toleranceSide & 1);
        if (!toleranceGiven) {
            FUZZ_REQUIRE(SameDouble(before.first, after.first) && SameDouble(before.second, after.second));
        } else if (reachesTolerances) {
            const bool radius = (setup & 4) != 0;
            const bool doubled = (code == 13 && !radius && count < 2) ||
                                 ((code == 2 || code == 6) && (toleranceSide & 4) && !radius);
            const double factor = doubled ? 2.0 : 1.0;
            FUZZ_REQUIRE(SameDouble(upper * factor, after.first) && SameDouble(lower * factor, after.second));
        }

        KyrIDrwDimDimension_var asDimension(dimension.get());
        KyrAnnDescription start(20);
        KyrAnnDescription computed = start;
        const HRESULT hr = services->ComputeDimensionDescription(
            mode, asDimension ? KyrBaseUnknown_var(asDimension->GetValue().get()) : nullptr, source,
            asDimension ? KyrBaseUnknown_var(asDimension->GetDimensionLine().get()) : nullptr,
            asDimension ? KyrBaseUnknown_var(asDimension->GetExtensionLine().get()) : nullptr,
            KyrBaseUnknown_var(dimension.get()), KyrDrwDimType(type), at, computed);
        if (mode != 15 && mode != 17 && mode != 25) {
            FUZZ_REQUIRE(hr == S_OK && Same(start, computed));
        } else if (mode == 15 && !at) {
            FUZZ_REQUIRE(hr == E_INVALIDARG && Same(start, computed));
        } else if (mode == 25) {
            FUZZ_REQUIRE(hr == S_OK || hr == E_FAIL);
            if (!generated || !recordHasFirst || (record & 8)) FUZZ_REQUIRE(hr == E_FAIL && Same(start, computed));
        } else {
            FUZZ_REQUIRE(hr == S_OK);
            FUZZ_REQUIRE(computed.GetMode() == (asDimension ? asDimension->GetDimType() : 20));
        }
    }
    FuzzClearSessionRecords();
    return 0;
}
