// A connection between shapes (a constraint, an assembly connection): the attribute "_ShapeConnector" of a
// connection feature designates the shape it connects. The interface only tells a connection apart.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIConnection;

class KyrIConnection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIConnection> KyrIConnection_var;
