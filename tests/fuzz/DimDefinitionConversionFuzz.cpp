// The two conversions between a dimension definition and the older minimal one, on content of any kind: zero
// to five elements, points given or not, any settings, orientation code, associativity and location. From the
// older definition: 1 to 3 elements give S_OK with each element at its point (the origin when none), four or
// five E_FAIL and none (without a point array) E_UNEXPECTED, the result untouched; what comes back through the
// other conversion is what went in (the orientation code whenever the line accepts it). From a definition:
// S_OK, the representation kept in 16 bits.
#include <cmath>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDimDefinition.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimFactory.h"
#include "KyrIUnknownList.h"

namespace {
// NaN and infinities become 0.0 because the checks below compare coordinates and angles with ==: a
// NaN differs from itself, so one carried over correctly would still fail.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int count = input.Take<uint8_t>() % 6;
        const uint8_t pointMask = input.Take<uint8_t>();
        KyrIUnknownList_var list = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
        // Sized here and not resized later, so the addresses of its elements that go into given
        // stay valid until the block ends.
        std::vector<KyrMathPoint2D> points(count);
        std::vector<KyrMathPoint2D*> given(count, nullptr);
        for (int i = 0; i < count; ++i) {
            list->Add(KyrAdopt(new KyrBaseUnknown).get());
            points[i] = KyrMathPoint2D(Finite(input.Take<double>()), Finite(input.Take<double>()));
            // Bit i of the mask decides whether element i has a point: with count 3 and mask 5,
            // given is {&points[0], nullptr, &points[2]}. The coordinates are taken from the input
            // either way.
            if ((pointMask >> i) & 1) given[i] = &points[i];
        }
        KyrDimDefinition old;
        old.halfDimMode = input.Take<int8_t>();
        old.cumulateMode = input.Take<int8_t>();
        old.dimLineRepresentation = input.Take<int16_t>();
        old.chamferRepType = input.Take<int8_t>();
        old.chamferValFormat = input.Take<int8_t>();
        old.annotationInfo = input.Take<int8_t>();
        old.orientation = input.Take<int8_t>();
        old.orientationAngle = Finite(input.Take<double>());
        const int associativity = input.Take<int32_t>();
        if (input.Take<uint8_t>() & 1) old.SetLocationPoint(Finite(input.Take<double>()), Finite(input.Take<double>()));
        const int type = input.Take<int8_t>();

        // The type -5 marks a result that was not written: the refusing branches below expect to
        // find it still there.
        KyrDimensionDefinition result(-5);
        // With no elements the array argument is an explicit nullptr, since what data() returns
        // for an empty vector is not specified.
        const HRESULT status = KyrDrwDimFactory::GetKyrDimensionDefinition(
            list.get(), count ? given.data() : nullptr, KyrDrwDimType(type), &old, nullptr, associativity, result);
        if (count == 0) {
            FUZZ_REQUIRE(status == E_UNEXPECTED && result.GetDimensionType() == -5);
        } else if (count > 3) {
            FUZZ_REQUIRE(status == E_FAIL && result.GetDimensionType() == -5);
        } else {
            FUZZ_REQUIRE(status == S_OK && result.GetDimensionType() == type);
            for (int i = 0; i < count; ++i) {
                KyrBaseUnknown_var element;
                KyrMathPoint2D point;
                int info = 0;
                FUZZ_REQUIRE(result.GetDimElement(i, element, point, info) == S_OK);
                FUZZ_REQUIRE(element && info == old.annotationInfo);
                // points[i] holds coordinates from the input even when its mask bit is clear, so
                // the expected point must be chosen by given[i].
                const KyrMathPoint2D expected = given[i] ? points[i] : KyrMathPoint2D(0.0, 0.0);
                FUZZ_REQUIRE(point.GetX() == expected.GetX() && point.GetY() == expected.GetY());
            }
            // Starts outside 0 and 1 so that an answer left unwritten fails. Only the sign of the
            // number passed in counts: 0 and 7 give mode 1, -1 gives mode 0.
            int mode = -1;
            FUZZ_REQUIRE(result.GetAssociativityMode(mode) == S_OK && mode == (associativity >= 0 ? 1 : 0));

            KyrDimDefinition back;
            FUZZ_REQUIRE(KyrDrwDimFactory::GetKyrDimDefinition(result, &back) == S_OK);
            FUZZ_REQUIRE(back.halfDimMode == old.halfDimMode && back.cumulateMode == old.cumulateMode);
            FUZZ_REQUIRE(back.dimLineRepresentation == old.dimLineRepresentation);
            FUZZ_REQUIRE(back.chamferRepType == old.chamferRepType && back.chamferValFormat == old.chamferValFormat);
            // Outside 1 to 7, for instance 0, 8 or -3, nothing is asked of the code that comes
            // back or of the angle that goes with it.
            if (old.orientation >= 1 && old.orientation <= 7) {
                FUZZ_REQUIRE(back.orientation == old.orientation);
                FUZZ_REQUIRE(back.orientationAngle == old.orientationAngle);
            }
            // Both pairs start equal, so the comparison of coordinates also holds when no location
            // was set and neither call writes.
            double location[2] = {0.0, 0.0}, original[2] = {0.0, 0.0};
            FUZZ_REQUIRE(back.GetLocationPoint(location) == old.GetLocationPoint(original));
            FUZZ_REQUIRE(location[0] == original[0] && location[1] == original[1]);
        }

        // From a definition of any settings.
        KyrDimensionDefinition definition(input.Take<int8_t>());
        const uint8_t settings = input.Take<uint8_t>();
        // Taken whether or not bit 0 is set, whereas the arguments of the four setters after it
        // are taken only when their bit is set, so a change of settings shifts what the later
        // reads receive.
        const int representation = input.Take<int32_t>();
        if (settings & 1) definition.SetDimLineRepresentation(representation);
        if (settings & 2) definition.SetChamferParameters(input.Take<int8_t>(), input.Take<int8_t>());
        if (settings & 4) definition.SetValueOrientation(input.Take<int8_t>(), Finite(input.Take<double>()));
        if (settings & 8) definition.SetHalfDimMode(input.Take<int8_t>());
        if (settings & 16) definition.SetLocationPoint(Finite(input.Take<double>()), Finite(input.Take<double>()));
        definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(input.Take<int8_t>()),
                                         KyrDrwDimRepresentationMode(input.Take<int8_t>()), nullptr,
                                         Finite(input.Take<double>()));
        KyrDimDefinition converted;
        FUZZ_REQUIRE(KyrDrwDimFactory::GetKyrDimDefinition(definition, &converted) == S_OK);
        // A value that does not fit in a short keeps its low 16 bits: 65537 becomes 1 and 40000
        // becomes -25536. Without bit 0 the representation must come out as 0.
        FUZZ_REQUIRE(converted.dimLineRepresentation == ((settings & 1) ? static_cast<short>(representation) : 0));
        double location[2];
        FUZZ_REQUIRE(converted.GetLocationPoint(location) == ((settings & 16) != 0));
    }
    return 0;
}
