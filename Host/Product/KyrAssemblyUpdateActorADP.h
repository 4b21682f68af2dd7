// The assembly update's default actor: no dependencies (empty iterators), up to date (status 0), active, visible
// (0), nothing to update; the relation actor adds a display name.
#pragma once
#include "KyrIAssemblyUpdateActor.h"

class KyrAssemblyUpdateActorADP : public KyrIAssemblyUpdateActor {
    KyrDeclareClass;

public:
    HRESULT GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetOutDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetOtherRelatedActors(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetOtherLoadDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) override { return Empty(iterator); }
    HRESULT GetUnitStatus(int& status) override {
        status = 0;
        return S_OK;
    }
    HRESULT IsActive(int& active) override {
        active = 1;
        return S_OK;
    }
    HRESULT GetBuildType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT GetVisibility(unsigned int& visibility) override {
        visibility = 0;
        return S_OK;
    }
    HRESULT GetIdentificator(KyrUnicodeString& identificator) override {
        identificator = KyrUnicodeString();
        return S_OK;
    }
    HRESULT GetPLMComponentsPotentiallyModifiedByUpdate(KyrEPLMUpdDepIterListCBU_var& iterator) override {
        return Empty(iterator);
    }
    HRESULT UnitPLMUpdate(KyrEPLMUpdDepIterListCBU_var&) override { return S_OK; }
    HRESULT GetPLMStaticErrors(KyrEPLMUpdDepIterListCBU_var& errors) override { return Empty(errors); }
    HRESULT GetUpdateCache(KyrBaseUnknown_var& cache) override {
        cache = nullptr;
        return S_FALSE;
    }
    HRESULT CacheInitActions() override { return S_OK; }
    HRESULT GetRepairAction(KyrBaseUnknown_var& action) override {
        action = nullptr;
        return S_FALSE;
    }
    HRESULT GetActorSpecificBehavior(int& behavior) override {
        behavior = 0;
        return S_OK;
    }
    HRESULT BeforeUpdateActions() override { return S_OK; }

protected:
    static HRESULT Empty(KyrEPLMUpdDepIterListCBU_var& iterator) {
        iterator = KyrAdopt(new KyrEPLMUpdDepIterListCBU(KyrListValKyrBaseUnknown_var(), 3, 0));
        return S_OK;
    }
};

// The relation actor: an actor standing for a relation between objects, shown by a display name.
class KyrAssUpdActorRelationReference3 : public KyrAssemblyUpdateActorADP {
    KyrDeclareClass;

public:
    virtual int InitDummy() { return 0; }
    // The name the update shows for the relation (empty by default): 0.
    virtual int GetRelationDisplayName(KyrUnicodeString& name) {
        name = KyrUnicodeString();
        return 0;
    }
    virtual int GetInDependenciesList(KyrListValKyrBaseUnknown_var& list) {
        list = KyrListValKyrBaseUnknown_var();
        return 0;
    }
};
