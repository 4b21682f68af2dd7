// The build of a coordinate dimension over a stored value list the library did not write (any length, any
// doubles, NaN and infinities included), any text version and leader point. A list of other than two or three
// values is never written; a list of two (three) values gets the point of a plain 2D leader (of a 3D vertex); the
// text always has one line per coordinate, each beginning with its name, and no line feed at its end.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrAnnAnnotableElement.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrScriptedCell.h"
#include "TestAnnotations.h"
#include "GeneratedViews.h"

namespace {
std::vector<double> Values(KyrISpecAttrAccess* access) {
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    std::vector<double> values;
    for (int i = 1; i <= access->GetListSize(key); ++i) values.push_back(access->GetDouble(key, i));
    return values;
}
bool Same(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
KyrIDrwAssociativePosition_var Position(KyrBaseUnknown* pointed) {
    auto made = KyrAdopt(new KyrDrwAssociativePosition(pointed, KyrAssPositioningFollow, KyrAssProjectingLocal));
    return KyrIDrwAssociativePosition_var(static_cast<KyrIDrwAssociativePosition*>(made.get()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const int version = input.Take<int8_t>();
        const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
        const size_t count = input.Take<uint8_t>() % 7;
        std::vector<double> stored;
        while (stored.size() < count) stored.push_back(input.Take<double>());
        const bool is3D = (setup & 1) != 0;

        TestDrawing drawing("Fuzz");
        TestAnnotations annotations(drawing);
        // A broken view: a band of the input, drawn shifted by its other end (a view is broken by finite bands only).
        const bool broken = (setup & 2) && std::isfinite(x) && std::isfinite(z);
        if (broken) GeneratedViews::Break(drawing.view.get()).AddBand(std::min(x, z), std::max(x, z), z);
        KyrISpecObject_var coord =
            annotations.Make("DftCoordDimension", TestAnnotations::kAnnotation | KyrStandInCoordDimension);
        FUZZ_REQUIRE(coord);
        FUZZ_REQUIRE(KyrDrwAnnotationStandIn::MakeCoordDimension(coord, is3D ? 1 : 0) == S_OK);
        KyrDrwAnnotationBehaviour& record = TestAnnotations::Of(coord);
        record.textVersion = version;
        KyrISpecAttrAccess_var access(coord.get());
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
        while (access->GetListSize(key) > 0) access->UnsetAttributeValue(key, 1);
        for (double value : stored) access->SetDouble(key, value);

        // A plain 2D leader (on a connector of type 1, or of type 3 when bit 2 is set), or a 3D leader on a vertex.
        KyrISpecObject_var leader = annotations.AddLeader(coord, {KyrMathPoint2D(x, y)});
        FUZZ_REQUIRE(leader);
        const bool typeThree = (setup & 4) != 0;
        auto connector = KyrAdopt(new KyrDrwConnector(typeThree ? 3 : 1));
        auto element = KyrAdopt(new KyrAnnAnnotableElement);
        element->AddGeometry(KyrAdopt(new KyrScriptedCell(KyrMathPoint(x, y, z))).get());
        if (is3D)
            TestAnnotations::Of(leader).leaderPosition = Position(element.get());
        else
            TestAnnotations::Of(leader).leaderPosition = Position(static_cast<KyrIDrwConnector*>(connector.get()));

        const HRESULT built = KyrISpecObject_var(coord)->Build();
        FUZZ_REQUIRE(built == S_OK);
        const std::vector<double> after = Values(access.get());
        if (count != 2 && count != 3) {
            FUZZ_REQUIRE(Same(after, stored));
        } else if (!is3D && !typeThree) {
            std::vector<double> expected = {x, y};
            if (count == 3) expected.push_back(0.0);
            FUZZ_REQUIRE(Same(after, expected));
        } else if (is3D && broken && !std::isfinite(y)) {
            // A point that is not finite, taken across the view's breaks, is not a number in every coordinate.
            FUZZ_REQUIRE(after.size() == count);
        } else if (is3D) {
            std::vector<double> expected = {x, y};
            if (count == 3) expected.push_back(z);
            FUZZ_REQUIRE(Same(after, expected));
        }
        if (count >= 1) {
            // The text is written whenever the list holds a value.
            const std::string text = record.string.str();
            const char* names[] = {"X = ", "Y = ", "Z = "};
            size_t at = 0;
            for (int line = 0; line < (is3D ? 3 : 2); ++line) {
                FUZZ_REQUIRE(text.compare(at, 4, names[line]) == 0);
                const size_t end = text.find('\n', at);
                if (line == (is3D ? 2 : 1)) {
                    FUZZ_REQUIRE(end == std::string::npos);
                } else {
                    FUZZ_REQUIRE(end != std::string::npos);
                    at = end + 1;
                }
            }
        }
    }
    return 0;
}
