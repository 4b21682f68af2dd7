// The dress-up of a view ("DrwDressUp"): a component of its view that holds the view's annotations in its list
// "DimensionList". Its meta class is found by name ("DrwDressUp"); a dress-up of a late type derived from it has a
// meta class of that name deriving from "DrwDressUp".
#pragma once
#include "KyrIDrwThread.h"
#include "KyrSpecObject.h"

class KyrDrwDressUp : public KyrSpecObject, public KyrIDrwDressUpComponents {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    // The components a test gave (threads), as a new list.
    KyrListValKyrBaseUnknown_var* GetComponents() override { return new KyrListValKyrBaseUnknown_var(components); }
    KyrListValKyrBaseUnknown_var components;
    // lateType null or "DrwDressUp" for a plain dress-up.
    explicit KyrDrwDressUp(const char* name, const char* lateType = nullptr);
    static KyrMetaClass* MetaObject();
    KyrMetaClass* GetMetaObject() const override { return _meta; }

private:
    KyrMetaClass* _meta;
};
