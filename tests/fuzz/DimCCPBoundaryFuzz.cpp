// What the copy of dimensions and systems reads that the library did not write: a system's stored member list
// (any count, members of other kinds, members aggregated under the system but not listed, no list at all), the
// boundary it is handed (repeats, nulls, geometry), and the owner text of a pasted dimension. The dimension takes its
// system along exactly when the members from the second on are all in the boundary; the system's completion leaves no
// repeats, adds no member dimension and adds only what its members took along; the layout mark is read exactly.
#include <string>
#include <vector>

#include "../support/CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwDim3D2DCCPServices.h"
#include "KyrDrwDimSystemCCP.h"
#include "KyrEDrwDimensionCCP.h"
#include "KyrICutAndPastable.h"
#include "KyrSpecObject.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestDrawing.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "contracts/TestDimensionContracts.h"

namespace {
bool Holds(const KyrListValKyrBaseUnknown_var& list, KyrBaseUnknown* element) {
    for (const KyrBaseUnknown_var& entry : list)
        if (entry && element && KyrOmxAreCOMEqual(entry, element)) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t setup = input.Take<uint8_t>();
        const std::string owner = input.Piece();
        const std::string listed = input.Piece();
        const std::string bounded = input.Rest();

        TestDrawing drawing("Fuzz");
        AttachDimensionContracts();
        ccp::Attach<KyrIDrwElement, ccp::PointedElements>("DrwDimension", true);  // in place of the paste adapter
        KyrSpecOwnerStandIn::Attach("DrwDimension");
        KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
        FUZZ_REQUIRE(system);
        auto* father = dynamic_cast<KyrSpecObject*>(system->GetImpl());
        FUZZ_REQUIRE(father);

        // A pool: three member dimensions (each pointing at a connector of its own), a plain feature, a piece of
        // geometry and a null entry.
        std::vector<KyrBaseUnknown_var> pool;
        std::vector<KyrBaseUnknown_var> connectors;
        for (int i = 0; i < 3; ++i) {
            KyrISpecObject_var member = DimensionBuilder::NewDimension(drawing, false).feature;
            FUZZ_REQUIRE(member && father->AdoptComponent(member.get()) == S_OK);
            connectors.push_back(KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector));
            ccp::Double<KyrIDrwElement, ccp::PointedElements>(member)->first = {connectors.back()};
            pool.push_back(KyrBaseUnknown_var(member.get()));
        }
        pool.push_back(KyrBaseUnknown_var(drawing.MakeFeature("FuzzPlainFeature", nullptr, false).get()));
        pool.push_back(KyrAdopt<KyrBaseUnknown>(new ccp::Geometry));
        pool.push_back(nullptr);
        const KyrBaseUnknown_var systemEntry(system.get());

        // The stored list: features of the pool in the order picked (a feature picked again moves to the end), or
        // no list at all.
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        for (size_t i = 0; i < listed.size() && i < 16; ++i) {
            KyrISpecObject_var picked(pool[static_cast<uint8_t>(listed[i]) % 4].get());
            if (KyrSpecObject* held = KyrSpecObject::FromComponent(picked.get())) held->LeaveFather();
            access->SetSpecObject(list, picked.get(), 0);
        }
        if (setup & 1) access->UnsetAttributeValue(list);
        // What the system lists is what its copy reads.
        KyrListValKyrBaseUnknown_var members;
        FUZZ_REQUIRE(KyrIDrwDimSystem_var(system.get())->GetDimensions(members) == S_OK);
        KyrListValKyrBaseUnknown_var boundary;
        for (size_t i = 0; i < bounded.size() && i < 24; ++i) {
            const uint8_t pick = static_cast<uint8_t>(bounded[i]) % (pool.size() + 2);
            if (pick < pool.size())
                boundary.Append(pool[pick]);
            else
                boundary.Append(pick == pool.size() ? systemEntry : connectors[i % 3]);
        }
        const KyrFormat* format = KyrFormat::Get((setup & 2) ? "KyrDrwTlvCont" : "KyrTlvDrwCont");

        // A member dimension's completion: the system is appended exactly when the rule says.
        KyrISpecObject_var asked(pool[(setup >> 2) % 3].get());
        auto* dimension = dynamic_cast<KyrEDrwDimensionCCP*>(KyrICutAndPastable_var(asked.get()).get());
        FUZZ_REQUIRE(dimension);
        KyrListValKyrBaseUnknown_var trial = boundary;
        FUZZ_REQUIRE(dimension->DoPostProcessBoundaryExtract(trial, nullptr, format, 0) == S_OK);
        bool follows = !Holds(boundary, system.get()) && members.Size() >= 2;
        for (int i = 2; follows && i <= members.Size(); ++i) follows = Holds(boundary, members[i].get());
        int added = trial.Size() - boundary.Size();
        const bool systemAdded = added > 0 && KyrOmxAreCOMEqual(trial[trial.Size()], system);
        FUZZ_REQUIRE(systemAdded == follows);
        for (int i = 1; i <= boundary.Size(); ++i) FUZZ_REQUIRE(trial[i].get() == boundary[i].get());

        // The system's completion.
        auto* hooks = dynamic_cast<KyrDrwDimSystemCCP*>(KyrICutAndPastable_var(system.get()).get());
        FUZZ_REQUIRE(hooks);
        KyrListValKyrBaseUnknown_var completed = boundary;
        FUZZ_REQUIRE(hooks->DoPostProcessBoundaryExtract(completed, nullptr, format, 0) == S_OK);
        // Either a member refused and the system alone went (the rest as it was), or the boundary holds no repeat
        // and anything new is a connector a member took along, or the system a member's own completion added.
        bool refused = false;
        if (completed.Size() == boundary.Size() - 1) {
            for (int k = 1; k <= boundary.Size() && !refused; ++k) {
                if (!boundary[k] || !KyrOmxAreCOMEqual(boundary[k], system)) continue;
                bool same = true;
                for (int i = 1; i <= completed.Size() && same; ++i)
                    same = completed[i].get() == boundary[i < k ? i : i + 1].get();
                refused = same;
            }
        }
        bool unchanged = completed.Size() == boundary.Size();
        for (int i = 1; i <= completed.Size() && unchanged; ++i) unchanged = completed[i].get() == boundary[i].get();
        bool repeats = false;
        for (int i = 1; i <= completed.Size(); ++i)
            for (int j = i + 1; j <= completed.Size(); ++j)
                repeats = repeats || (!completed[i] && !completed[j]) ||
                          (completed[i] && completed[j] && KyrOmxAreCOMEqual(completed[i], completed[j]));
        FUZZ_REQUIRE(refused || unchanged || !repeats);
        for (const KyrBaseUnknown_var& entry : completed) {
            if (!entry || Holds(boundary, entry.get())) continue;
            bool taken = KyrOmxAreCOMEqual(entry, system) != 0;
            for (const KyrBaseUnknown_var& connector : connectors) taken = taken || connector.get() == entry.get();
            FUZZ_REQUIRE(taken);
        }
        // No member dimension is added by the system.
        for (const KyrBaseUnknown_var& entry : completed)
            for (int i = 0; i < 3; ++i) FUZZ_REQUIRE(entry.get() != pool[i].get() || Holds(boundary, pool[i].get()));

        // The owner text read for the layout mark.
        KyrIOwner_var ownerOf(asked.get());
        FUZZ_REQUIRE(ownerOf);
        KyrSpecOwnerStandIn::Of(asked) = KyrUnicodeString(owner);
        const std::wstring wide = KyrUnicodeString(owner).ConvertToWChar();
        const std::wstring terminated(wide.c_str());
        FUZZ_REQUIRE(KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(ownerOf) == (terminated == L"AnnotFromWqsView" ? 1 : 0));
    }
    return 0;
}
