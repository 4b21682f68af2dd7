// The limiting elements of a dimension as another program may have stored them: any number of entries, repeated,
// of removed features or of connectors, with any recorded count "NbLimitingElt" or none. The read answers each
// live element once in its first order, S_FALSE exactly when a positive recorded count differs, E_FAIL or S_FALSE
// without a list, and reports more than two; a following write of the answered elements either refuses (more
// than two, nothing touched) or stores them, deleting only the dropped connectors.
#include <vector>

#include "CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"

namespace {
constexpr int kPool = 5;

bool Removed(KyrBaseUnknown* feature) {
    return KyrSpecObject::FromComponent(feature)->IsRemoved();
}

int ModelReports() {
    int count = 0;
    for (const KyrCheckRecord& record : KyrCheckJournal())
        if (record.source == "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl") ++count;
    return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        ccp::Attach<KyrIDrwConnector, ccp::DrwConnector>("FuzzConnector");
        TestDrawing drawing;
        TestDimension dimension = DimensionBuilder::NewDimension(drawing);
        KyrISpecAttrAccess_var access(dimension.feature.get());
        KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
        FUZZ_REQUIRE(access && model);
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();

        // A pool of features: each a connector or not, some removed before the read.
        const uint8_t kinds = input.Take<uint8_t>();
        const uint8_t removed = input.Take<uint8_t>();
        std::vector<KyrISpecObject_var> pool;
        for (int i = 0; i < kPool; ++i)
            pool.push_back(drawing.MakeFeature((kinds >> i) & 1 ? "FuzzConnector" : "FuzzElement", nullptr, false));

        // The stored entries, by pool index.
        const int entries = input.Take<uint8_t>() % 9;
        std::vector<int> stored;
        for (int i = 0; i < entries; ++i) {
            stored.push_back(input.Take<uint8_t>() % kPool);
            access->SetLink(list, pool[stored.back()].get());
        }
        for (int i = 0; i < kPool; ++i)
            if ((removed >> i) & 1) pool[i]->remove(0);

        const uint8_t countForm = input.Take<uint8_t>();
        const int32_t count = input.Take<int32_t>();
        const bool hasCount = countForm & 1;
        if (hasCount) {
            KyrAdopt(dimension.feature->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
            KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
            FUZZ_REQUIRE(key);
            access->SetInteger(key, count);
        }

        // The live elements in their first order, each once.
        std::vector<int> expected;
        for (int index : stored) {
            bool seen = false;
            for (int e : expected) seen = seen || e == index;
            if (!seen && !((removed >> index) & 1)) expected.push_back(index);
        }
        const int recorded = hasCount ? count : -1;

        KyrCheckJournalClear();
        KyrListValKyrBaseUnknown_var read;
        const HRESULT status = model->GetLimitingElements(read);
        const bool listValued = access->IsValuated(list) != 0;
        if (!listValued) {
            FUZZ_REQUIRE(status == (recorded > 0 ? S_FALSE : E_FAIL));
            FUZZ_REQUIRE(read.Size() == 0);
        } else {
            FUZZ_REQUIRE(read.Size() == static_cast<int>(expected.size()));
            for (size_t i = 0; i < expected.size(); ++i)
                FUZZ_REQUIRE(KyrOmxAreCOMEqual(read[static_cast<int>(i) + 1].get(), pool[expected[i]].get()));
            const bool differs = recorded > 0 && recorded != read.Size();
            FUZZ_REQUIRE(status == (differs ? S_FALSE : S_OK));
        }
        FUZZ_REQUIRE(ModelReports() == (read.Size() > 2 ? 1 : 0));

        // Writing back what was read, and maybe one more of the pool.
        const uint8_t write = input.Take<uint8_t>();
        if (write & 1) {
            KyrListValKyrBaseUnknown_var elements = read;
            const int extra = (write >> 1) % kPool;
            if ((write & 2) && !Removed(pool[extra].get())) elements.Append(KyrBaseUnknown_var(pool[extra].get()));
            const int before = access->GetListSize(list);
            std::vector<bool> wasRemoved;
            for (const KyrISpecObject_var& feature : pool) wasRemoved.push_back(Removed(feature.get()));

            const HRESULT written = model->SetLimitingElements(elements, (write >> 5) & 1);
            if (elements.Size() > 2) {
                FUZZ_REQUIRE(written == E_UNEXPECTED);
                FUZZ_REQUIRE(access->GetListSize(list) == before);
                for (int i = 0; i < kPool; ++i) FUZZ_REQUIRE(Removed(pool[i].get()) == wasRemoved[i]);
            } else {
                FUZZ_REQUIRE(written == S_OK);
                FUZZ_REQUIRE(access->GetListSize(list) == elements.Size());
                for (int i = 0; i < kPool; ++i) {
                    if (wasRemoved[i]) continue;
                    bool kept = false;
                    for (int p = 1; p <= elements.Size(); ++p)
                        kept = kept || KyrOmxAreCOMEqual(elements[p].get(), pool[i].get());
                    bool wasStored = false;
                    for (int index : stored) wasStored = wasStored || index == i;
                    const bool connector = (kinds >> i) & 1;
                    FUZZ_REQUIRE(Removed(pool[i].get()) == (connector && wasStored && !kept));
                }
            }
        }
    }
    return 0;
}
