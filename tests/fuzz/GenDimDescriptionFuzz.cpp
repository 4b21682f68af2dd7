// The description of a generated dimension from a dimension math and view data the library did not write: any
// five points and normal (NaN and infinities included), any constraint type code, radius flag, count and stored
// value, any view plane, generation source and box. The points are finite, or all at their start value with the
// start mode; the status is 0, 1 or 2; the mode is one the description's rows give. A last byte gives the
// constraint a first element (a curve of host type 32 or 232, or a cone of type 34 with any axis), makes the
// constraint a cylinder-radius measure, or puts the value parameter behind a drafting extension of the math with
// no constraint (the type-code road, the dimension type taken from the byte).
#include <cmath>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCone.h"
#include "KyrCstAttributes.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrFGetType.h"
#include "KyrMfCst.h"
#include "KyrDrwView.h"
#include "KyrGenDimDescription.h"
#include "KyrPnxParm.h"
#include "TestDrawing.h"
#include "contracts/TestViewSpec.h"

namespace {
// A geometric element of a host type number; a cone (type 34) answers its axis system.
class TypedElement : public KyrSpecObject, public KyrIFeatureType, public KyrCone {
public:
    TypedElement(int type, const KyrMathVector& axis) : KyrSpecObject("Geometry", "Element"), type(type), axis(axis) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIFeatureType) return static_cast<KyrIFeatureType*>(this);
        if (iid == IID_KyrCone) return type == 34 ? static_cast<KyrCone*>(this) : nullptr;
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    int GetFeatureType() override { return type; }
    void GetAxis(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second, KyrMathVector& third) override {
        origin = KyrMathPoint();
        first = KyrMathVector(1, 0, 0);
        second = KyrMathVector(0, 1, 0);
        third = axis;
    }
    int type;
    KyrMathVector axis;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const int code = input.Take<uint8_t>() % 20;
        const int count = input.Take<int8_t>();
        const double stored = input.Take<double>();
        KyrMathPoint m[5];
        for (KyrMathPoint& p : m) {
            const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
            p = KyrMathPoint(x, y, z);
        }
        const double nx = input.Take<double>(), ny = input.Take<double>(), nz = input.Take<double>();
        const double tilt = input.Take<double>();
        const uint8_t more = input.Take<uint8_t>();
        const int elementKinds[4] = {0, 32, 232, 34};
        const int elementType = elementKinds[more & 3];
        const bool cylinderRadius = (more & 4) != 0, extension = (more & 8) != 0;
        const int types[8] = {0, 2, 4, 5, 9, 11, 14, 20};
        const int type = extension ? types[(more >> 4) & 7] : 20;

        TestDrawing drawing("Fuzz");
        TestViewSpec::Attach();
        if (std::isfinite(tilt))
            dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())
                ->SetViewPlane(KyrMathPlane(KyrMathPoint(), KyrMathVector(1, 0, 0),
                                            KyrMathVector(0, std::cos(tilt), std::sin(tilt))));
        TestViewSpecData& view = TestViewSpec::Of(drawing.view.get());
        view.viewKind = (setup & 4) ? 5 : 1;
        if (setup & 8) view.generationSource = KyrISpecObject_var(KyrAdopt(new KyrSpecObject("Part", "P")).get());
        if (setup & 16)
            view.generatedBox =
                KyrMathBox2D(KyrMathPoint2D(m[0].GetX(), m[0].GetY()), KyrMathPoint2D(m[1].GetX(), m[1].GetY()));

        auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", code, 1.0));
        constraint->SetRadius((setup & 1) != 0);
        constraint->SetCount(count);
        KyrIPnxParm_var parameter;
        if (setup & 2) {
            parameter = KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("RealParameter", "V", stored)).get());
            constraint->SetCstValueParameter(1, parameter);
        }
        if (elementType)
            constraint->SetCstElement(1, static_cast<KyrSpecObject*>(
                                             KyrAdopt(new TypedElement(elementType, KyrMathVector(nx, ny, nz))).get()));
        if (cylinderRadius) constraint->SetInternalFeatureType(KyrCstVal_Type_CylinderRadius);
        KyrDimMath math;
        for (int k = 0; k < 5; ++k) math.SetPoint(k + 1, m[k]);
        math.SetNormal(KyrMathVector(nx, ny, nz));
        if (extension) {
            const KyrDimMathDftDim application(parameter.get(), KyrUnicodeString("V"));
            math.SetMathExtension(&application);
        } else {
            math.SetElements(static_cast<KyrSpecObject*>(constraint.get()), nullptr, nullptr, nullptr);
        }
        auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(math);

        KyrGenDimDescription description(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(type),
                                         KyrBaseUnknown_var(drawing.view.get()), nullptr, nullptr);
        const int status = static_cast<int>(description.GetStatus());
        FUZZ_REQUIRE(status >= 0 && status <= 2);
        const int mode = description.GetMode();
        // A drafting extension fixes the mode at the dimension type.
        if (extension)
            FUZZ_REQUIRE(mode == type);
        else
            FUZZ_REQUIRE(mode == 0 || mode == 2 || mode == 4 || mode == 5 || mode == 7 || mode == 9 || mode == 11 ||
                         mode == 20);
        bool finite = true, start = true;
        for (int k = 1; k <= 7; ++k) {
            const KyrMathPoint2D p = description.GetPoint(k);
            finite = finite && std::isfinite(p.GetX()) && std::isfinite(p.GetY());
            start = start && p.GetX() == 0.0 && p.GetY() == 0.0;
        }
        FUZZ_REQUIRE(finite || (start && mode == type));
    }
    return 0;
}
