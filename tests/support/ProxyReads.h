// What a test reads of a proxy: the 3D annotation it stands for and its link.
#pragma once
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"

// The 3D annotation a proxy stands for (null when none).
inline KyrIAnnAssAnnotation_var AnnotationOf(KyrBaseUnknown* proxy) {
    KyrIAnnGeometryConnection_var connection(proxy);
    KyrBaseUnknown_var resolved;
    if (connection) connection->GetResolvedConnection(resolved);
    return KyrIAnnAssAnnotation_var(resolved.get());
}

// The proxy's link "IsAProxyOf" (null when none).
inline PLMIContextualLink_var LinkOf(KyrBaseUnknown* proxy) {
    KyrIAnnGeometryConnectionServices_var services(proxy);
    PLMIContextualLink_var link;
    if (services) services->GetProxyLink(link);
    return link;
}
