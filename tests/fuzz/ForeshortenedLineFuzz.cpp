// The foreshortened block of a dimension line read from stored data the library did not write: its modes, angle,
// scale, ratio, move behaviour, flag, begin point and the reference position properties, any bytes, NaN and
// infinities included; then new angle and ratio values and a begin point computed from arbitrary points. Every
// read answers within its range, refused values write nothing and the computed point stays on the line's scale.
#include <cmath>
#include <cstring>
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwForshortenServices.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIProperty.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// Compares the bytes, so a NaN matches an identical NaN, which == would deny, and 0.0 differs from
// -0.0.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the slot straight from the block instead of through the line's interfaces, so a check sees
// what was really written. It leaves "FShortLine" selected on the object.
double Stored(KyrIEarlySpec* early, const KyrDimEarlyAttrDescriptor& attribute) {
    early->SelectBlock("FShortLine");
    return early->GetDouble(attribute.SlotIndex);
}

// With asText the value is ignored and the property holds a text, so a later read meets a property
// of the wrong type.
void StoreProperty(KyrIProperty* properties, const char* name, double value, bool asText) {
    CORBAAny any;
    if (asText)
        any <<= KyrUnicodeString("12.5");
    else
        any <<= value;
    properties->SetProperty(name, any);
}

// Requires a status of 0 for any input, then checks the point as strictly as the input allows:
// exactly for coincident points, by distance for moderate values, and not at all otherwise.
void CheckComputedPoint(const double* p1, const double* p2, double size) {
    double out[2] = {0.0, 0.0};
    FUZZ_REQUIRE(KyrDrwForshortenServices::ComputeForshortenPoint(p1, p2, size, 0.5, out) == 0);
    // Coincident points give no direction, so the answer must be the first point itself. A NaN
    // coordinate never compares equal and falls through to the range test.
    if (p1[0] == p2[0] && p1[1] == p2[1]) {
        FUZZ_REQUIRE(out[0] == p1[0] && out[1] == p1[1]);
        return;
    }
    // Beyond these limits rounding or overflow could break the distance check without the result
    // being wrong, so there only the status counts.
    const double bound = 1.0e6;
    bool inRange = std::isfinite(size) && size >= 0.0 && size <= 1.0e3;
    for (double c : {p1[0], p1[1], p2[0], p2[1]}) inRange = inRange && std::isfinite(c) && std::fabs(c) <= bound;
    if (!inRange) return;
    // Never farther from the first point than the second one is.
    const double d = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
    FUZZ_REQUIRE(std::isfinite(out[0]) && std::isfinite(out[1]));
    // The relative slack covers rounding on long lines, the absolute one very short lines far from
    // the origin. For d = 100 the point may lie about 1.01e-7 beyond the second one.
    FUZZ_REQUIRE(std::hypot(out[0] - p1[0], out[1] - p1[1]) <= d * (1.0 + 1.0e-9) + 1.0e-9);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VelmoraEnsureRegistered();
    // Declared outside the inner block so that the drawing, the dimension and the interface
    // pointers are destroyed before the session.
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        // The order of the Take calls fixes which input bytes feed which value. Reordering them
        // changes the meaning of every saved input.
        const int location = input.Take<int32_t>(), orientation = input.Take<int32_t>();
        const double angle = input.Take<double>(), scale = input.Take<double>(), ratio = input.Take<double>();
        const int behavior = input.Take<uint8_t>(), flag = input.Take<uint8_t>(), flags = input.Take<uint8_t>();
        const double cx = input.Take<double>(), cy = input.Take<double>();
        const double px = input.Take<double>(), py = input.Take<double>();
        const double newAngle = input.Take<double>(), newRatio = input.Take<double>();
        double p1[2], p2[2];
        p1[0] = input.Take<double>();
        p1[1] = input.Take<double>();
        p2[0] = input.Take<double>();
        p2[1] = input.Take<double>();
        const double textSize = input.Take<double>();

        TestDrawing drawing("Fuzz");
        AttachDimensionContracts();
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrIEarlySpec* early = dimension.linesEarly.get();
        // The writes that follow select no block, so they rely on the new one being current.
        early->CreateBlock("BasicEasy", "FShortLine", 1024, 1, 0);
        early->SetInt(location, ForshortenedLineBlock.ValueLocationMode().SlotIndex);
        early->SetInt(orientation, ForshortenedLineBlock.OrientationMode().SlotIndex);
        early->SetDouble(angle, ForshortenedLineBlock.Angle().SlotIndex);
        early->SetDouble(scale, ForshortenedLineBlock.SymbolScale().SlotIndex);
        early->SetDouble(ratio, ForshortenedLineBlock.SymbolRatio().SlotIndex);
        if (flags & 1) {
            early->SetDouble(cx, ForshortenedLineBlock.CenterPointX().SlotIndex);
            early->SetDouble(cy, ForshortenedLineBlock.CenterPointY().SlotIndex);
        }
        // Bit 32 leaves the behaviour slot unset, which is a different case from a stored value
        // out of range.
        if (!(flags & 32)) early->SetOctet(behavior, ForshortenedLineBlock.MoveBehavior().SlotIndex);
        early->SelectBlock("DimLine");
        early->SetOctet(flag, DimensionLineBlock.IsForshorten().SlotIndex);
        KyrIProperty_var properties(early);
        const bool asText = flags & 8;
        // Bits 2 and 4 are independent, so one coordinate can be present without the other.
        if (flags & 2) StoreProperty(properties, "FSBeginingPointX", px, asText);
        if (flags & 4) StoreProperty(properties, "FSBeginingPointY", py, asText);
        if (flags & 16)
            KyrDrwForshortenServices::SetForshortenAccessVersion(KyrIDrwDimDimension_var(dimension.feature));

        KyrIAnnDimensionLineForeshortened_var line(early);
        KyrIDrwDimDimensionLineForshortened_var older(early);
        KyrIDrwDimDimensionLineLinear_var linear(early);
        // All three interfaces are taken from the same object, so their answers can be checked
        // against the same stored values.
        FUZZ_REQUIRE(line && older && linear);

        KyrAnnDimValueLocationMode locationRead{};
        const HRESULT locationStatus = line->GetValueLocationMode(locationRead);
        const bool locationValid = location == 0 || location == 1;
        FUZZ_REQUIRE(locationStatus == (locationValid ? S_OK : E_FAIL));
        // A failed read must leave the zero set above. A stored 7, for example, gives E_FAIL and 0
        // here, while the older interface answers -1.
        FUZZ_REQUIRE(locationRead == (locationValid ? location : 0));
        FUZZ_REQUIRE(older->GetValueLocationMode() == (locationValid ? location : -1));
        const int orientationRead = older->GetSegmentOrientationMode();
        FUZZ_REQUIRE(orientationRead == (orientation == 0 || orientation == 1 ? orientation : -1));

        KyrAnnDimMoveBehavior behaviorRead{};
        const HRESULT behaviorStatus = line->GetMoveBehavior(behaviorRead);
        // Only 1 and 2 are valid, so a stored 0 or 3 to 255 must fail.
        const bool behaviorValid = !(flags & 32) && (behavior == 1 || behavior == 2);
        // Without a stored behaviour the read fails as unexpected; another stored value is a failure.
        FUZZ_REQUIRE(behaviorStatus == (behaviorValid ? S_OK : (flags & 32) ? E_UNEXPECTED : E_FAIL));
        if (behaviorValid) FUZZ_REQUIRE(behaviorRead == behavior);
        const int on = linear->IsForshorten();
        // The octet holds 0 to 255, and anything but 0 or 1 must read as -1.
        FUZZ_REQUIRE(on == (flag == 0 || flag == 1 ? flag : -1));

        KyrMathPoint2D position;
        const HRESULT positionStatus = line->GetBeginingPointReferencePosition(position);
        FUZZ_REQUIRE(positionStatus == S_OK || positionStatus == E_UNEXPECTED);
        // The position is predictable only with behaviour 2 and both coordinates stored as reals.
        // Other combinations are held to the two statuses above.
        if (behaviorValid && behavior == 2 && (flags & 6) == 6 && !asText) {
            FUZZ_REQUIRE(positionStatus == S_OK);
            FUZZ_REQUIRE(SameBits(position.GetX(), px) && SameBits(position.GetY(), py));
        }

        // New values: refused ones write nothing.
        const HRESULT angleStatus = line->SetForeShortenAngle(newAngle);
        // The sign does not matter but the size does: -0.5 is accepted, while 0.01 itself, NaN and
        // infinities are refused.
        const bool angleAccepted = std::isfinite(newAngle) && std::fabs(newAngle) > 1.0e-2;
        FUZZ_REQUIRE(angleStatus == (angleAccepted ? S_OK : E_INVALIDARG));
        // After a refusal the slot must still hold the first angle, which may itself be NaN, hence
        // the comparison by bits.
        FUZZ_REQUIRE(SameBits(Stored(early, ForshortenedLineBlock.Angle()), angleAccepted ? newAngle : angle));
        const HRESULT ratioStatus = line->SetForeShortenSegmentRatio(newRatio);
        // Unlike the angle, the ratio must be positive: -2 is accepted as an angle but refused
        // here.
        const bool ratioAccepted = std::isfinite(newRatio) && newRatio > 1.0e-6;
        FUZZ_REQUIRE(ratioStatus == (ratioAccepted ? S_OK : E_INVALIDARG));
        FUZZ_REQUIRE(SameBits(Stored(early, ForshortenedLineBlock.SymbolRatio()), ratioAccepted ? newRatio : ratio));

        // This check uses only the input's points and size, nothing stored on the dimension.
        CheckComputedPoint(p1, p2, textSize);
    }
    return 0;
}
