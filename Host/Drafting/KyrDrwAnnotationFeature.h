// A drafting annotation feature of the host (a text, a table, a label, a callout symbol, a 2D symbol ...) whose meta
// class is its late type's own, found by that name, as the host's annotation classes are.
#pragma once
#include "KyrSpecObject.h"

class KyrSpecContainer;

class KyrDrwAnnotationFeature : public KyrSpecObject {
public:
    // A feature of that late type in the container (none: in no container); null for an empty type.
    static KyrISpecObject_var Create(const char* lateType, const char* name, KyrSpecContainer* container);
    KyrDrwAnnotationFeature(const char* lateType, const char* name);
    KyrMetaClass* GetMetaObject() const override { return _meta; }

private:
    KyrMetaClass* _meta;
};
