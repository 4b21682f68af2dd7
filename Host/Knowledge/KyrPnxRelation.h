// A knowledge relation (late type "Formula"): a feature keeping its body as written.
#pragma once
#include "KyrIPnxRelation.h"
#include "KyrIPnxRelationExp.h"
#include "KyrSpecObject.h"

class KyrPnxRelation : public KyrSpecObject, public KyrIPnxRelation, public KyrIPnxRelationExp {
    KyrDeclareClass;

public:
    KyrPnxRelation(const char* name, const KyrUnicodeString& body) : KyrSpecObject("Formula", name), _body(body) {}
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrUnicodeString GetBody(KyrPnx::Boolean withNames, KyrIParmPublisher_var publisher) override;

private:
    KyrUnicodeString _body;
};
