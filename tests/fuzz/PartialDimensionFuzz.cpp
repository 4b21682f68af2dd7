// The partial dimension of an existing dimension as another program may have stored it: any dimension type,
// style version and representation word, any limiting list (2D points anywhere, connectors usable or not, other
// features, repeated) with any recorded count "NbLimitingElt" or none. The manager never calls a dimension both
// valid and KO; a valid one gives one limiting point per element read, two of them apart by the resolution when
// finite, with their 3D coordinates in true-3D measuring; a manager of a dimension never gives elements to store.
#include <cmath>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzGeometry.h"
#include "FuzzSession.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrDibTolerances.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "TestLimitingElements.h"
#include "contracts/TestDimensionObjects.h"
#include "GeneratedViews.h"

namespace {
constexpr int kPool = 4;

const char* LateType(uint8_t kind) {
    switch ((kind & 0x0F) % 5) {
        case 0:
            return TestLimitingElements::kPoint;
        case 1:
            return TestLimitingElements::kBoundConnector;
        case 2:
            return TestLimitingElements::kUnboundConnector;
        case 3:
            return TestLimitingElements::kDanglingConnector;
        default:
            return "FuzzElement";
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        TestDimensionObjects::Attach();
        FUZZ_REQUIRE(SUCCEEDED(TestLimitingElements::Attach()));
        TestDrawing drawing;
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrISpecAttrAccess_var access(dimension.feature.get());
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        FUZZ_REQUIRE(access && attributes && model);

        const uint8_t typeChoice = input.Take<uint8_t>();
        const int types[] = {2, 3, 22, 0, 4};
        attributes->SetDimType(typeChoice < 200 ? types[typeChoice % 5] : typeChoice);
        attributes->SetVersion(input.Take<int32_t>());
        attributes->SetRepMode(input.Take<int32_t>());

        // A pool of features, each of a kind (low bits) with the geometry it gives (bit 4: no 2D point, bit 5: a 3D
        // point).
        std::vector<KyrISpecObject_var> pool;
        for (int i = 0; i < kPool; ++i) {
            const uint8_t kind = input.Take<uint8_t>();
            const double x = input.Take<double>(), y = input.Take<double>(), z = input.Take<double>();
            pool.push_back(drawing.MakeFeature(LateType(kind), nullptr, false));
            TestLimitingElements::SetCoordinates(pool.back().get(), KyrMathPoint2D(x, y));
            KyrAnn2DGeometry geometry2D =
                kind & 0x10 ? KyrAnn2DGeometry() : KyrAnn2DGeometry(1, {KyrMathPoint2D(x, y)});
            KyrAnn3DGeometry geometry3D =
                kind & 0x20 ? KyrAnn3DGeometry(1, {KyrMathPoint(x, y, z)}) : KyrAnn3DGeometry();
            KyrAnnAnnotable::ScriptGeometry(pool.back().get(), geometry2D, geometry3D);
        }

        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
        const int entries = input.Take<uint8_t>() % 5;
        for (int i = 0; i < entries; ++i) access->SetLink(list, pool[input.Take<uint8_t>() % kPool].get());
        const uint8_t countForm = input.Take<uint8_t>();
        const int32_t count = input.Take<int32_t>();
        if (countForm & 1) {
            KyrAdopt(dimension.feature->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
            KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
            FUZZ_REQUIRE(key);
            access->SetInteger(key, count);
        }

        KyrListValKyrBaseUnknown_var read;
        const HRESULT status = model->GetLimitingElements(read);
        int measuring = 0, representation = 0;
        model->GetMeasuringRepresentationModes(measuring, representation);

        KyrAnnPartialDimManager manager{KyrIDrwDimDimension_var(dimension.feature.get())};
        const bool valid = manager.IsAValidPartialDim(drawing.view.get());
        const bool ko = manager.IsAKOPartialDim(drawing.view.get());
        FUZZ_REQUIRE(!(valid && ko));
        if (valid) {
            FUZZ_REQUIRE(status == S_OK && (read.Size() == 1 || read.Size() == 2));
            KyrAnnLimitingPoints* points = nullptr;
            FUZZ_REQUIRE(manager.GetLimitingPoints(drawing.view.get(), &points) == S_OK && points);
            FUZZ_REQUIRE(points->GetNbOfLimitingPoints() == read.Size());
            KyrMathPoint2D first, second;
            if (read.Size() == 2) {
                FUZZ_REQUIRE(points->GetFirstLimitingPoint2D(first) == S_OK);
                FUZZ_REQUIRE(points->GetSecondLimitingPoint2D(second) == S_OK);
                if (Finite(first) && Finite(second))
                    FUZZ_REQUIRE(first.DistanceTo(second) >= KyrDibTolerances::GetTolerance(1));
            }
            if (measuring == 5) FUZZ_REQUIRE(points->GetLimitingPointsDimension() == 3);
            delete points;
        }
        KyrListValKyrBaseUnknown_var elements;
        FUZZ_REQUIRE(manager.GetSpecElts(drawing.view.get(), elements) == E_FAIL && elements.Size() == 0);
    }
    return 0;
}
