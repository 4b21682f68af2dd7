// A broken view's stored breaks and a point, all from the input, moved across the breaks both ways and tested.
// No input crashes; from finite bounded values every mapping that succeeds answers a finite point. In the
// well-formed form (bands across (1, 0), each narrower than its shift leaves, apart from the next), every point
// BreakPoint moves (S_OK) comes back from UnbreakPoint.
#include <cmath>

#include "FuzzCheck.h"
#include "GeneratedViews.h"
#include "KyrIAnnViewSpec.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
bool Bounded(double value) {
    return std::isfinite(value) && std::fabs(value) < 1.0e6;
}

// A bounded value from any double: its fraction of the range [0, span).
double Within(double value, double span) {
    if (!std::isfinite(value)) return 0.0;
    return std::fabs(std::fmod(value, span));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int count = input.Take<uint8_t>() % 5;
        const bool wellFormed = flags & 1;
        TestDrawing drawing("Fuzz");
        KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
        bool bounded = true;
        if (wellFormed) {
            double x = Within(input.Take<double>(), 100.0) - 50.0;
            for (int i = 0; i < count; ++i) {
                const double width = 1.0 + Within(input.Take<double>(), 50.0);
                const double shift = width * Within(input.Take<double>(), 0.9);
                breaks.AddBand(x, x + width, shift);
                x += width + 1.0 + Within(input.Take<double>(), 50.0);
            }
        } else {
            const double dx = input.Take<double>(), dy = input.Take<double>();
            breaks.SetDirection(KyrMathVector2D(dx, dy));
            bounded = Bounded(dx) && Bounded(dy);
            for (int i = 0; i < count; ++i) {
                double v[6];
                for (double& value : v) {
                    value = input.Take<double>();
                    bounded = bounded && Bounded(value);
                }
                if (input.Take<uint8_t>() % 8 == 0)
                    breaks.AddEmptyBreak();
                else
                    breaks.AddBreak({v[0], v[1]}, {v[0], v[1] + 1.0}, {v[2], v[3]}, {v[2], v[3] + 1.0}, v[4], v[5]);
            }
        }
        const KyrMathPoint2D p(input.Take<double>(), input.Take<double>());
        bounded = bounded && Bounded(p.GetX()) && Bounded(p.GetY());
        KyrIAnnViewSpec_var spec(drawing.view.get());
        FUZZ_REQUIRE(spec);
        KyrMathPoint2D shown, back;
        const HRESULT broke = spec->BreakPoint(p, shown);
        const HRESULT unbroke = spec->UnbreakPoint(p, back);
        if (bounded) {
            if (SUCCEEDED(broke)) FUZZ_REQUIRE(std::isfinite(shown.GetX()) && std::isfinite(shown.GetY()));
            if (SUCCEEDED(unbroke)) FUZZ_REQUIRE(std::isfinite(back.GetX()) && std::isfinite(back.GetY()));
        }
        unsigned char clear = 2;
        spec->IsSegmentClearOfBreaks(p, KyrMathPoint2D(0.0, 0.0), clear);
        FUZZ_REQUIRE(clear <= 2);
        spec->ArePointsSeparatedByBreak(p, KyrMathPoint2D(0.0, 0.0));
        if (wellFormed && bounded && broke == S_OK) {
            FUZZ_REQUIRE(spec->UnbreakPoint(shown, back) == S_OK);
            const double tolerance = 1.0e-9 * (1.0 + std::fabs(p.GetX()));
            FUZZ_REQUIRE(std::fabs(back.GetX() - p.GetX()) <= tolerance && back.GetY() == p.GetY());
        }
    }
    return 0;
}
