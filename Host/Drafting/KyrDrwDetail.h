// A detail sheet ("DrwDetail"): a view whose annotations are aggregated in its list "_FtrList". Its meta class is
// found by name ("DrwDetail").
#pragma once
#include "KyrDrwView.h"

class KyrDrwDetail : public KyrDrwView {
public:
    explicit KyrDrwDetail(const char* name);
    static KyrMetaClass* MetaObject();
    KyrMetaClass* GetMetaObject() const override { return MetaObject(); }

protected:
    const char* AnnotationList() const override { return "_FtrList"; }
};
