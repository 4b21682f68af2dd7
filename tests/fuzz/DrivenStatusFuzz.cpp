// The stored analysis codes ("StatusAttr") of a dimension whose 3D has been driven, a list of integers the
// library did not write: a count and codes of any value and length. The driven status 8 is added after a 7
// among the counted codes, the list then rewritten as the count, the counted codes and 8 (a list holding 8
// already stays); any other list is left as it was and answered E_FAIL. A feature that is no dimension has no
// model to rebuild: E_UNEXPECTED once the list could be written.
#include <algorithm>
#include <vector>

#include "CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIActivateInternal.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "StoredStatus.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// A deactivated dimension: its build stops at once and leaves the list alone.
class DrivenStatusActivity : public KyrIActivateInternal {
public:
    int IsDeactivated() override { return 1; }
};
}  // namespace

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
        ccp::Attach<KyrIActivateInternal, DrivenStatusActivity>("DrwDimension");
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

        const int count = list.empty() ? 0 : list[0];
        const bool readable = count >= 1 && count <= static_cast<int>(list.size()) - 1;
        std::vector<int> counted;
        if (readable) counted.assign(list.begin() + 1, list.begin() + 1 + count);
        const bool driven = readable && std::find(counted.begin(), counted.end(), 7) != counted.end();
        std::vector<int> expected = list;
        if (driven && std::find(counted.begin(), counted.end(), 8) == counted.end()) {
            expected = {count + 1};
            expected.insert(expected.end(), counted.begin(), counted.end());
            expected.push_back(8);
        }

        const HRESULT answer = KyrDrwDimExpertToolbox::Set3DHasBeenDriven(KyrBaseUnknown_var(feature.get()));
        FUZZ_REQUIRE(answer == (!driven ? E_FAIL : (setup & 1) ? S_OK : E_UNEXPECTED));
        FUZZ_REQUIRE(StoredStatus(feature) == expected);
    }
    return 0;
}
