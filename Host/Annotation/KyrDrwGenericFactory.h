// The annotation modeler's base of the per-type annotation factories: built over the object it creates for (a
// view), it instantiates its startup in the context container and puts new features in the view.
#pragma once
#include <string>
#include <vector>

#include "KyrISpecObject.h"
#include "KyrString.h"

class KyrDrwGenericFactory {
public:
    explicit KyrDrwGenericFactory(KyrBaseUnknown* target);
    virtual ~KyrDrwGenericFactory();
    KyrDrwGenericFactory(const KyrDrwGenericFactory&) = delete;
    KyrDrwGenericFactory& operator=(const KyrDrwGenericFactory&) = delete;

    // The view the factory works for.
    virtual KyrBaseUnknown_var GetFactoryTargetView();
    // The startup GetInitSUH names; null when it is unknown.
    virtual KyrISpecObject_var GetStartup();
    // With a non-zero mode puts the feature in the view; S_OK, or the view's refusal.
    virtual HRESULT SetInContext(KyrBaseUnknown* feature, int mode);
    // The container new features are made in: the view's feature container.
    virtual KyrBaseUnknown_var GetContextContainer();
    // Applies the drafting style of the startup; nothing to apply here (S_OK).
    virtual HRESULT ApplyStyle(KyrBaseUnknown* feature);
    // Puts the feature in the view (SetInContext with 1).
    virtual HRESULT Aggregate(KyrBaseUnknown* feature);
    // Connects the feature to the model events.
    virtual HRESULT ManageModelEvents(KyrBaseUnknown* feature);
    // The model events, then the feature's subscription when it has one.
    virtual HRESULT ManageEventsAndSubscription(KyrBaseUnknown* feature);
    // The startup's type, client identifier and catalogue; empty here.
    virtual void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue);
    virtual HRESULT DeclareInViewUpdateDependency(KyrBaseUnknown* feature);

    // A new feature of the startup in the context container, with its model events and (except for the
    // dimension startup "DrwDimension", whose style is the dimension factory's own) its style; null on failure.
    KyrISpecObject_var CreateNewFeatInstance();

    // The hooks of this base that ran, in order: each base hook records its name, CreateNewFeatInstance records
    // itself first.
    const std::vector<std::string>& GetHookRecord() const { return _hooks; }

protected:
    void RecordHook(const char* name) { _hooks.push_back(name); }

private:
    KyrBaseUnknown_var _target;
    std::vector<std::string> _hooks;
};
