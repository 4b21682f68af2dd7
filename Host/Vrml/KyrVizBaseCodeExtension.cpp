/*
 * Makes the extension registered for an object by climbing the object's meta class chain. Both
 * GetExt forms turn away null and pass the object on as void*; Make then looks up class name and
 * protocol, creates the extension and attaches the object. Constructor and destructor keep the
 * process-wide count of live extensions.
 */
#include "KyrVizBaseCodeExtension.h"

#include "KyrGraphicPrimitive.h"
#include "KyrMetaClass.h"
#include "KyrRep.h"
#include "KyrVizBaseCodeExtensionID.h"

namespace {
int gLive = 0;
}

KyrVizBaseCodeExtension::KyrVizBaseCodeExtension() {
    ++gLive;
}

KyrVizBaseCodeExtension::~KyrVizBaseCodeExtension() {
    --gLive;
}

int KyrVizBaseCodeExtension::LiveCount() {
    return gLive;
}

KyrVizBaseCodeExtension* KyrVizBaseCodeExtension::Make(const KyrMetaClass* meta, void* object, const char* protocol) {
    for (; meta; meta = meta->GetBase()) {
        const KyrVizBaseCodeExtensionID* id = KyrVizBaseCodeExtensionID::Find(meta->GetClassName(), protocol);
        if (!id) continue;
        KyrVizBaseCodeExtension* made = id->Create();
        // The object is attached as a bare pointer with no reference added, so it must outlive its
        // use by the extension.
        if (made) made->SetImpl(object);
        // The nearest registration decides: if its factory gives null, the search ends there and
        // no base class is tried.
        return made;
    }
    return nullptr;
}

KyrVizBaseCodeExtension* KyrVizBaseCodeExtension::GetExt(KyrRep* rep, const char* protocol) {
    return rep ? Make(rep->GetMetaObject(), static_cast<void*>(rep), protocol) : nullptr;
}

KyrVizBaseCodeExtension* KyrVizBaseCodeExtension::GetExt(KyrGraphicPrimitive* primitive, const char* protocol) {
    return primitive ? Make(primitive->GetMetaObject(), static_cast<void*>(primitive), protocol) : nullptr;
}
