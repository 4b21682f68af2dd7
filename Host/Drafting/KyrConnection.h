// A connection feature ("Connection"), answering KyrIConnection. It has no attribute of its own: a test adds
// "_ShapeConnector" (a link) to make it designate a shape.
#pragma once
#include "KyrIConnection.h"
#include "KyrSpecObject.h"

class KyrConnection : public KyrSpecObject, public KyrIConnection {
    KyrDeclareClass;

public:
    explicit KyrConnection(const char* name) : KyrSpecObject("Connection", name) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
};
