// The sides of a distance constraint, texts and records the library did not write: the constraint's stored side
// and orientation (the three known texts or any other), the parents' records (any point code and side word), on
// two 2D geometries of any kind, a measuring mode, a value and a direction. The side of the two geometries
// is one of the known texts; the matching answers S_OK and changes a record only where it had chosen nothing
// (point code 4, side 3), to a code and side of an anchor.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrCstAttributes.h"
#include "KyrDrwDimExpertToolbox.h"
#include "contracts/TestNeutralConstraintHandler.h"

namespace {
// A distance constraint with its stored side and orientation.
class SidesFuzzHandler : public TestNeutralConstraintHandler {
public:
    int GetConstraintType() override { return 2; }
    KyrString GetConstraintAttribute(const KyrString& name) override {
        const std::string asked = KyrUnicodeString(name).ConvertToChar();
        return KyrString((asked == KyrCstAttr_Side          ? side
                          : asked == KyrCstAttr_Orientation ? orientation
                                                            : "")
                             .c_str());
    }
    std::string side, orientation;
};

class SidesFuzzAnnotable : public KyrAnnAnnotable {
public:
    explicit SidesFuzzAnnotable(const KyrAnn2DGeometry& geometry) : _geometry(geometry) { SetType(0); }
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int) const override {
        geometry = _geometry;
        return S_OK;
    }

private:
    KyrAnn2DGeometry _geometry;
};

// A coordinate of the view: finite and within the drafting bounds.
double Coordinate(FuzzInput& input) {
    const double value = input.Take<double>();
    return std::isfinite(value) ? std::fmod(value, 1.0e5) : 0.0;
}

std::string Text(FuzzInput& input, const char* first, const char* second, const char* third) {
    const uint8_t pick = input.Take<uint8_t>();
    return pick % 4 == 0 ? first : pick % 4 == 1 ? second : pick % 4 == 2 ? third : input.Piece();
}

bool Known(const KyrUnicodeString& text, const char* first, const char* second, const char* third) {
    const std::string value = text.ConvertToChar();
    return value == first || value == second || value == third;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const int mode = input.Take<uint8_t>() % 7;
        KyrAnn2DGeometry geometries[2];
        KyrAnnAssociativity records[2];
        for (int k = 0; k < 2; ++k) {
            // Kinds 1 to 5, each with the defining points it needs (a conic three: an arc or an ellipse).
            const int kind = 1 + input.Take<uint8_t>() % 5;
            std::vector<KyrMathPoint2D> points;
            const int needed = kind == 1 ? 1 : kind == 2 ? 2 : 3;
            for (int i = 0; i < needed; ++i) points.emplace_back(Coordinate(input), Coordinate(input));
            geometries[k] = KyrAnn2DGeometry(kind, points);
            records[k].SetInt(2, input.Take<int32_t>());
            records[k].SetInt(5, input.Take<int32_t>());
        }
        const double value = Coordinate(input);
        const double direction[2] = {Coordinate(input), Coordinate(input)};

        auto handler = KyrAdopt(new SidesFuzzHandler);
        handler->side = Text(input, KyrCstVal_Side_Positive, KyrCstVal_Side_Negative, KyrCstVal_Side_Undefined);
        handler->orientation =
            Text(input, KyrCstVal_Orient_Same, KyrCstVal_Orient_Opposite, KyrCstVal_Orient_Undefined);

        KyrUnicodeString orientation, side;
        const HRESULT computed = KyrDrwDimExpertToolbox::ComputeCstSide(
            {&geometries[0], &geometries[1]}, {geometries[0].GetPoints()[0], geometries[1].GetPoints()[0]}, direction,
            orientation, side);
        FUZZ_REQUIRE(computed == S_OK || computed == E_INVALIDARG);
        FUZZ_REQUIRE(Known(side, KyrCstVal_Side_Positive, KyrCstVal_Side_Negative, KyrCstVal_Side_Undefined));
        FUZZ_REQUIRE(Known(orientation, KyrCstVal_Orient_Same, KyrCstVal_Orient_Opposite, KyrCstVal_Orient_Undefined));

        SidesFuzzAnnotable first(geometries[0]), second(geometries[1]);
        first.SetAssociativity(records[0]);
        second.SetAssociativity(records[1]);
        KyrAnnAnnotable* parents[2] = {&first, &second};
        FUZZ_REQUIRE(KyrDrwDimExpertToolbox::MatchDistanceCstSides(KyrIAnnDimConstraintGeomHandler_var(handler.get()),
                                                                   mode, 2, parents, value, direction,
                                                                   KyrAnnConfiguration::Default) == S_OK);
        const std::set<int> codes = {0, 1, 7, 8, 9}, sides = {0, 1, 2};
        for (int k = 0; k < 2; ++k) {
            KyrAnnAssociativity record;
            parents[k]->GetAssociativity(record);
            const int code = records[k].GetInt(2), sideWord = records[k].GetInt(5);
            FUZZ_REQUIRE(record.GetInt(2) == code || (code == 4 && codes.count(record.GetInt(2))));
            FUZZ_REQUIRE(record.GetInt(5) == sideWord || (sideWord == 3 && sides.count(record.GetInt(5))));
        }
    }
    return 0;
}
