// What an annotation break reads of its own stored values: its type (any integer, or none) as kind and mirrored
// flag, its visual scale (any double, infinities and not-a-number included, or none) and its context property
// (any short, or none). Statuses are those of each read's set, outputs are written as the status says, a type from
// 0 on splits into a kind of 0..9 and the tens above it, a type whose tens do not fit the flag is reported and
// reads no flag, and a context outside 0 and 1 is reported once and reads 0; a mirroring transformation marks it
// mirrored when its type holds a kind, and is refused otherwise. The break is removed after the input.
#include <cstring>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrCheckJournal.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrMathTransformation2D.h"

namespace {
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestDrawing& drawing = FuzzDrawing();
    FuzzInput input(data, size);
    const uint8_t present = input.Take<uint8_t>();
    const int32_t type = input.Take<int32_t>();
    const double visual = input.Take<double>();
    const uint16_t context = input.Take<uint16_t>();

    KyrISpecObject_var feature = drawing.Instanciate("DrwAnnBroken", "Break", false);
    FUZZ_REQUIRE(feature);
    const FuzzRemovedAfter removed(feature.get());
    KyrIDrwAnnBroken_var broken(feature.get());
    KyrISpecAttrAccess_var access(feature.get());
    KyrIProperty_var properties(feature.get());
    FUZZ_REQUIRE(broken && access && properties);
    KyrISpecAttrKey_var typeKey = KyrAdopt(access->GetAttrKey("DrwAnnBrokenType"));
    KyrISpecAttrKey_var scaleKey = KyrAdopt(access->GetAttrKey("VisualScale"));
    FUZZ_REQUIRE(typeKey && scaleKey);
    const bool typed = present & 1, scaled = present & 2, contextual = present & 4;
    if (typed) FUZZ_REQUIRE(access->SetInteger(typeKey, type) == S_OK);
    if (scaled) FUZZ_REQUIRE(access->SetDouble(scaleKey, visual) == S_OK);
    if (contextual) FUZZ_REQUIRE(properties->SetShortProperty("Context", context) == S_OK);
    KyrCheckJournalClear();

    int kind = -77;
    unsigned char mirrored = 99;
    const HRESULT kindStatus = broken->GetBrokenType(kind);
    const HRESULT mirrorStatus = broken->GetMirrorFlag(mirrored);
    // The flag is the type's tens where they fit an octet; a type whose tens do not is reported once and read 0.
    const bool flagged = typed && type / 10 >= 0 && type / 10 <= 255;
    FUZZ_REQUIRE(kindStatus == (typed ? S_OK : E_FAIL));
    FUZZ_REQUIRE(mirrorStatus == (flagged ? S_OK : E_FAIL));
    FUZZ_REQUIRE(mirrored == (flagged ? type / 10 : 0));
    FUZZ_REQUIRE(KyrCheckJournal().size() == (typed && !flagged ? 1u : 0u));
    if (typed && !flagged) FUZZ_REQUIRE(KyrCheckJournal()[0].kind == "BOOL IS FALSE");
    if (!typed) FUZZ_REQUIRE(kind == -77);
    if (typed && type >= 0) FUZZ_REQUIRE(kind >= 0 && kind <= 9 && 10LL * (type / 10) + kind == type);
    KyrCheckJournalClear();

    double scale = -7.0;
    const HRESULT scaleStatus = broken->GetVisualScale(scale);
    FUZZ_REQUIRE(scaleStatus == (scaled ? S_OK : S_FALSE));
    FUZZ_REQUIRE(SameBits(scale, scaled ? visual : 1.0));

    int read = -7;
    const HRESULT contextStatus = broken->GetContextFlag(read);
    if (!contextual) {
        FUZZ_REQUIRE(contextStatus == E_FAIL && read == 0 && KyrCheckJournal().empty());
    } else if (context < 2) {
        FUZZ_REQUIRE(contextStatus == S_OK && read == context && KyrCheckJournal().empty());
    } else {
        FUZZ_REQUIRE(contextStatus == E_UNEXPECTED && read == 0 && KyrCheckJournal().size() == 1);
        FUZZ_REQUIRE(KyrCheckJournal()[0].kind == "BOOL IS FALSE");
    }

    // A mirroring transformation marks a break whose stored type holds a kind, keeping the kind; a type that is
    // missing or negative is refused, the type as it was. The move leaves the moved break held by its session's
    // records: it is made in a session of the input's own.
    if (present & 8) {
        FuzzInputSession own;
        KyrISpecObject_var moved = own.drawing.Instanciate("DrwAnnBroken", "Break", false);
        KyrISpecAttrAccess_var movedAccess(moved.get());
        KyrIDrwAnnBroken_var movedBreak(moved.get());
        KyrIDftEquivMatrixForExplode_var explode(moved.get());
        FUZZ_REQUIRE(movedAccess && movedBreak && explode);
        KyrISpecAttrKey_var key = KyrAdopt(movedAccess->GetAttrKey("DrwAnnBrokenType"));
        if (typed) FUZZ_REQUIRE(movedAccess->SetInteger(key, type) == S_OK);
        const double mirror[6] = {1.0, 0.0, 0.0, -1.0, 0.0, 0.0};
        const HRESULT answer = explode->EquivMove(KyrMathTransformation2D(mirror));
        if (typed && type >= 0) {
            FUZZ_REQUIRE(answer == S_OK && movedAccess->GetInteger(key) == type % 10 + 10);
            FUZZ_REQUIRE(movedBreak->GetBrokenType(kind) == S_OK && kind == type % 10);
            FUZZ_REQUIRE(movedBreak->GetMirrorFlag(mirrored) == S_OK && mirrored == 1);
        } else {
            FUZZ_REQUIRE(answer == E_FAIL);
            FUZZ_REQUIRE(typed ? movedAccess->GetInteger(key) == type : !movedAccess->IsValuated(key));
        }
    }

    KyrCheckJournalClear();
    return 0;
}
