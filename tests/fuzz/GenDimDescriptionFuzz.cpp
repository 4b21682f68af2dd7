// The description of a generated dimension from a dimension math and view data the library did not write: any
// five points and normal (NaN and infinities included), any constraint type code, radius flag, count and stored
// value, any view plane, generation source and box. The points are finite, or all at their start value with the
// start mode; the status is 0, 1 or 2; the mode is one the description's rows give.
#include <cmath>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrMfCst.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDrwView.h"
#include "KyrGenDimDescription.h"
#include "KyrPnxParm.h"
#include "TestDrawing.h"
#include "contracts/TestViewSpec.h"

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
        if (setup & 2)
            constraint->SetCstValueParameter(
                1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("RealParameter", "V", stored)).get()));
        KyrDimMath math;
        for (int k = 0; k < 5; ++k) math.SetPoint(k + 1, m[k]);
        math.SetNormal(KyrMathVector(nx, ny, nz));
        math.SetElements(static_cast<KyrSpecObject*>(constraint.get()), nullptr, nullptr, nullptr);
        auto representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(math);

        KyrGenDimDescription description(KyrIDimRepresentation_var(representation.get()), 0, KyrDrwDimType(20),
                                         KyrBaseUnknown_var(drawing.view.get()), nullptr, nullptr);
        const int status = static_cast<int>(description.GetStatus());
        FUZZ_REQUIRE(status >= 0 && status <= 2);
        const int mode = description.GetMode();
        FUZZ_REQUIRE(mode == 0 || mode == 2 || mode == 4 || mode == 5 || mode == 7 || mode == 9 || mode == 11 ||
                     mode == 20);
        bool finite = true, start = true;
        for (int k = 1; k <= 7; ++k) {
            const KyrMathPoint2D p = description.GetPoint(k);
            finite = finite && std::isfinite(p.GetX()) && std::isfinite(p.GetY());
            start = start && p.GetX() == 0.0 && p.GetY() == 0.0;
        }
        FUZZ_REQUIRE(finite || (start && mode == 20));
    }
    return 0;
}
