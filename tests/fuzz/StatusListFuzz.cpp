// The stored analysis codes ("StatusAttr") of a dimension or a text, a list of integers the library did not
// write: a count and codes of any value and length. Reading answers at most the codes the list holds, once
// each, and writes nothing; a recomputation rewrites the list as a count followed by that many codes.
#include <algorithm>
#include <set>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDimServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "StoredStatus.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        std::vector<int> list;
        while (!input.Empty() && list.size() < 64) list.push_back(input.Take<int32_t>());

        TestDrawing drawing("Fuzz");
        AttachDimensionContracts();
        TestDimension dimension;
        KyrISpecObject_var feature;
        if (setup & 1) {
            dimension = DimensionBuilder::NewDimension(drawing);
            feature = dimension.feature;
        } else {
            feature = drawing.Instanciate("DrwText");
        }
        FUZZ_REQUIRE(feature);
        KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey* key = access->GetAttrKey("StatusAttr");
        for (int value : list) access->SetInteger(key, value);

        KyrRawCollint codes;
        FUZZ_REQUIRE(KyrDrwDimServices::GetAnalysisType(feature, codes, 0) == S_OK);
        FUZZ_REQUIRE(codes.Size() <= static_cast<int>(list.empty() ? 0 : list.size() - 1));
        std::set<int> seen(codes.begin(), codes.end());
        FUZZ_REQUIRE(static_cast<int>(seen.size()) == codes.Size());
        for (int code : codes)
            FUZZ_REQUIRE(std::find(list.begin() + (list.empty() ? 0 : 1), list.end(), code) != list.end());
        FUZZ_REQUIRE(StoredStatus(feature) == list);

        if (setup & 2) {
            FUZZ_REQUIRE(KyrDrwDimServices::GetAnalysisType(feature, codes, 1) == S_OK);
            const std::vector<int> rewritten = StoredStatus(feature);
            FUZZ_REQUIRE(!rewritten.empty() && rewritten[0] == codes.Size());
            FUZZ_REQUIRE(std::vector<int>(rewritten.begin() + 1, rewritten.end()) ==
                         std::vector<int>(codes.begin(), codes.end()));
        }
    }
    return 0;
}
