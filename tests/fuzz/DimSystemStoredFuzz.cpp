// What a dimension system reads that the library did not write: its stored attributes (any octet, any double,
// infinities and NaN included) and a member list of up to 16 entries (dimensions of any type, other features).
// The system lives in its view's dress-up. Every getter keeps its field within its bits and answers a status of its
// set; the listing answers the stored members; the kind, direction, reference, layout, one new dimension taken in,
// the members' builds suspended and resumed and the release of all members raise no fatal check; references are
// balanced.
#include <cstring>
#include <deque>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSysLog.h"
#include "TestDrawing.h"

namespace {
bool Either(HRESULT status, HRESULT a, HRESULT b) {
    return status == a || status == b;
}
}  // namespace

namespace {
void Run(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    // Every feature the run makes, removed when it ends (the system first, then its members).
    std::deque<FuzzRemovedAfter> removed;
    FuzzInput input(data, size);
    const uint8_t valued = input.Take<uint8_t>();  // which attributes hold a value
    const uint8_t octets[5] = {input.Take<uint8_t>(), input.Take<uint8_t>(), input.Take<uint8_t>(),
                               input.Take<uint8_t>(), input.Take<uint8_t>()};
    const double gap = input.Take<double>(), offset = input.Take<double>();
    const double pick[2] = {input.Take<double>(), input.Take<double>()};
    const std::string entries = input.Rest();

    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    FUZZ_REQUIRE(view && view->CreateDressUp());
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    FUZZ_REQUIRE(system);
    KyrISpecAttrAccess_var access(system.get());
    FUZZ_REQUIRE(access);
    KyrISpecAttrKey* keys[5] = {KyrKeySetDraftCatalog::GetKeyDrwDimSystemSystemType(),
                                KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode(),
                                KyrKeySetDraftCatalog::GetKeyDrwDimSystemDisplayMode(),
                                KyrKeySetDraftCatalog::GetKeyDrwDimSystemInnerSymbol(),
                                KyrKeySetDraftCatalog::GetKeyDrwDimSystemOuterSymbol()};
    for (int i = 0; i < 5; ++i)
        if (valued & (1 << i)) access->SetOctet(keys[i], octets[i]);
    if (valued & 0x20) access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap(), gap);
    if (valued & 0x40) access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimSystemValueOffset(), offset);
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    for (size_t i = 0; i < entries.size() && i < 16; ++i) {
        const uint8_t entry = static_cast<uint8_t>(entries[i]);
        KyrISpecObject_var member;
        if (entry < 200) {
            member = DimensionBuilder::NewDressedDimension(drawing, entry % 26, false).feature;
            KyrIDrwDimDimensionMdl_var model(member.get());
            if (model) model->SetMeasuringRepresentationModes(entry % 7, entry % 5);
        } else {
            member = drawing.Instanciate("DfDrwText", nullptr, false);
        }
        if (member) {
            removed.emplace_front(member.get());
            access->SetSpecObject(list, member.get(), 0);
        }
    }
    removed.emplace_front(system.get());

    KyrIDrwDimSystemMdl_var model(system.get());
    KyrIDrwDimSystem_var object(system.get());
    FUZZ_REQUIRE(model && object);
    try {
        int value = -1;
        FUZZ_REQUIRE(model->GetSystemType(value) == S_OK && value >= 0 && value <= 255);
        FUZZ_REQUIRE(Either(model->GetOffsetMode(value), S_OK, S_FALSE) && value >= 0 && value <= 15);
        FUZZ_REQUIRE(Either(model->GetValueAlignment(value), S_OK, S_FALSE) && value >= 0 && value <= 7);
        unsigned char flag = 9;
        FUZZ_REQUIRE(Either(model->GetFunnelMode(flag), S_OK, S_FALSE) && flag <= 1);
        FUZZ_REQUIRE(Either(model->GetDisplayMode(value), S_OK, S_FALSE) && value >= 0 && value <= 255);
        FUZZ_REQUIRE(Either(model->GetInnerSymbol(value), S_OK, S_FALSE) && value >= 0 && value <= 255);
        FUZZ_REQUIRE(Either(model->GetOuterSymbol(value), S_OK, S_FALSE) && value >= 0 && value <= 255);
        double d = 1.0;
        FUZZ_REQUIRE(Either(model->GetPositioningGap(d), S_OK, S_FALSE));
        FUZZ_REQUIRE(Either(model->GetValueOffset(d), S_OK, S_FALSE));
        int kind = -1;
        const HRESULT kindStatus = model->GetDimensionKind(kind);
        FUZZ_REQUIRE(Either(kindStatus, S_OK, E_FAIL));
        FUZZ_REQUIRE(kindStatus == S_OK || kind == 20);
        int measuring = 0, representation = 0;
        KyrBaseUnknown_var reference;
        double angle = 0.0;
        model->GetDirection(measuring, representation, reference, angle);
        KyrMathPoint2D origin;
        const KyrMathPoint2D at(pick[0], pick[1]);
        reference = nullptr;
        model->GetSystemReference(reference, origin, (valued & 0x80) ? &at : nullptr, nullptr);
        const HRESULT layout = object->UpdateLayout(entries.empty() ? 0 : entries[0] & 3);
        FUZZ_REQUIRE(Either(layout, S_OK, E_FAIL));

        KyrListValKyrBaseUnknown_var members;
        FUZZ_REQUIRE(object->GetDimensions(members) == S_OK);
        const int stored = access->IsDefined(list) ? access->GetListSize(list) : 0;
        FUZZ_REQUIRE(members.Size() == stored);
        // One more dimension, of the type of the last entry, from the view's dress-up.
        const int type = entries.empty() ? 0 : static_cast<uint8_t>(entries.back()) % 26;
        KyrISpecObject_var added = DimensionBuilder::NewDressedDimension(drawing, type, true).feature;
        if (added) {
            removed.emplace_front(added.get());
            KyrBaseUnknown* created = nullptr;
            object->CreateSystemDimensions(added.get(), &created, (valued & 0x80) ? &at : nullptr, false, 1);
            if (created) {
                KyrISpecObject_var createdFeature(created);
                created->Release();
                if (createdFeature) removed.emplace_front(createdFeature.get());
            }
        }
        model->SuspendMembersBuild();
        model->ResumeMembersBuild();
        FUZZ_REQUIRE(Either(model->ReleaseDimensions(false), S_OK, E_FAIL));
    } catch (const KyrFatalErrorRaised&) {
        FUZZ_REQUIRE(!"fatal check");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    const long before = KyrBaseUnknown::LiveCount();
    Run(data, size);
    // The first run of an input may make what lives as long as the process (interned keys, meta classes): when
    // it leaves more or fewer objects than it found, the count is compared over a second run, which must leave
    // exactly what it found.
    if (KyrBaseUnknown::LiveCount() != before) {
        const long live = KyrBaseUnknown::LiveCount();
        Run(data, size);
        FUZZ_REQUIRE(KyrBaseUnknown::LiveCount() == live);
    }
    return 0;
}
