// The assembly update's actors of 3D annotations: an annotation set depends on its annotations; a 3D annotation
// depends on the link object of its geometry and is pending until its element's actor is settled; the relation
// actor names the annotation-definition relation.
#pragma once
#include "KyrAssemblyUpdateActorADP.h"

class KyrEAnnAssAnnotationSetUpdateActor : public KyrAssemblyUpdateActorADP {
    KyrDeclareClass;

public:
    HRESULT GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override;
    HRESULT GetOutDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetUnitStatus(int& status) override {
        status = 0;
        return S_OK;
    }
    HRESULT GetVisibility(unsigned int& visibility) override {
        visibility = 0x40000000u;
        return S_OK;
    }
    HRESULT UnitPLMUpdate(KyrEPLMUpdDepIterListCBU_var&) override { return E_NOTIMPL; }
};

class KyrEAnnAssAnnotationUpdateActor : public KyrAssemblyUpdateActorADP {
    KyrDeclareClass;

public:
    HRESULT GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override;
    HRESULT GetOutDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetUnitStatus(int& status) override;
    HRESULT GetVisibility(unsigned int& visibility) override {
        visibility = 0x40000000u;
        return S_OK;
    }
    HRESULT UnitPLMUpdate(KyrEPLMUpdDepIterListCBU_var& errors) override;

private:
    int _pending = 1;
};

class KyrAssUpdActorRelationReference33DPRIMARY_PRESENT : public KyrAssUpdActorRelationReference3 {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAssemblyUpdateActor ? static_cast<KyrIAssemblyUpdateActor*>(this) : nullptr;
    }
    int GetRelationDisplayName(KyrUnicodeString& name) override;
};
