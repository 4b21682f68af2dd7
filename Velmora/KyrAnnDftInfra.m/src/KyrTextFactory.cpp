#include "KyrTextFactory.h"

#include <cstdint>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotVersioningToolbox.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecEvents.h"
#include "KyrIVisProperties.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrTextFactory");

namespace {
// The leader version new leaders carry unless the host names another.
constexpr int kDefaultLeaderVersion = 15;
}  // namespace

KyrIDrwLeader_var KyrTextFactory::CreateLeader(KyrBaseUnknown* container) {
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown_var held(container);
    KyrOsmSUHandler handler("DrwLeader", "", "DraftCatalog.feat");
    KyrISpecObject_var made;
    if (!KyrCheckBool(handler.IsValid(), "")) return nullptr;
    if (!KyrCheckBool(SUCCEEDED(handler.Instanciate(made, held, "")), "")) return nullptr;
    if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;

    KyrISpecAttrAccess_var access(made.get());
    if (access) {
        // The low 24 bits of the lead-angle word are the leader's own; the high 8 bits its version.
        int version = kDefaultLeaderVersion;
        KyrDrwAnnotVersioningToolbox::GetCurrentLeaderVersion(version);
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwLeaderLeadAngletype();
        const uint32_t word =
            (static_cast<uint32_t>(access->GetInteger(key)) & 0xFFFFFFu) | (static_cast<uint32_t>(version) << 24);
        access->SetInteger(key, static_cast<int>(word));
        KyrISpecAttrKey_var pointAssoc = KyrAdopt(access->GetAttrKey("PointAssoc"));
        KyrISpecObject_var followed = pointAssoc ? KyrAdopt(access->GetSpecObject(pointAssoc)) : nullptr;
        KyrISpecEvents_var events(made.get()), followedEvents(followed.get());
        if (events && followedEvents) events->ConnectEvents(followedEvents);
    }

    KyrIDrwLeader_var leader(made.get());
    if (!leader) {
        // A feature that is no leader is not left behind.
        KyrAnnModelToolbox::DeleteSpec(made);
        return nullptr;
    }
    const int unset = -1;
    leader->SetSecondSetting(&unset);
    KyrIVisProperties_var properties(made.get());
    if (properties) {
        KyrVisPropertiesValues values;
        values.SetColor(0, 0, 0, 0);
        properties->SetPropertiesAtt(values, 0, 3, 0, 0);
    }
    return leader;
}

KyrIDrwLeader_var KyrTextFactory::CreateLeader(int a, KyrListPtrKyrMathPoint2D points, int b,
                                               KyrBaseUnknown* container) {
    KyrIDrwLeader_var leader = CreateLeader(container);
    if (leader) {
        leader->SetFirstSetting(&a);
        leader->SetSecondSetting(&b);
        for (int i = 1; i <= points.Size(); ++i) {
            const KyrMathPoint2D* point = points[i];
            if (!point) continue;
            const int index = i - 1;
            const double x = point->GetX(), y = point->GetY();
            leader->SetPointAtIndex(&index, &x, &y);
        }
    }
    KyrFreePoints(points);
    return leader;
}

KyrIDrwSubText_var KyrTextFactory::CreateSubText(KyrBaseUnknown*) {
    return nullptr;
}
