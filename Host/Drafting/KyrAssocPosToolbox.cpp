#include "KyrAssocPosToolbox.h"

#include <set>

#include "KyrHostSession.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwAssociativePosition.h"

namespace {
struct RefusedReferences : KyrSessionState {
    std::set<const KyrBaseUnknown*> refused;
};
}  // namespace

int KyrAssocPosToolbox::DoGetAssociatedAnnGeometryConfiguration(KyrBaseUnknown* reference,
                                                                KyrAnnConfiguration& configuration) {
    if (!reference) return 1;
    if (KyrHostSession::State<RefusedReferences>().refused.count(reference->GetImpl())) return 1;
    int version = configuration.GetVersion();
    if (KyrIDrwAssociativePosition_var position = reference)
        version = position->GetVersion();
    else if (KyrIDrwAssociativeOrientation_var orientation = reference)
        version = orientation->GetVersion();
    configuration = KyrAnnConfiguration(version, 0, 1.0, configuration.IsNullDimAvailable());
    return 0;
}

void KyrAssocPosToolbox::Refuse(KyrBaseUnknown* reference) {
    if (reference) KyrHostSession::State<RefusedReferences>().refused.insert(reference->GetImpl());
}
