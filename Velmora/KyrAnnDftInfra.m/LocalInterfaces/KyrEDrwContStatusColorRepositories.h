// The status colours of a drawing container: four repositories built from the container's settings at their
// first request, dropped (and the annotations told) when a status-colour setting changes.
#pragma once
#include <string>

#include "KyrEventSubscriber.h"
#include "KyrIAnnStatusColorRepositories.h"

class KyrSettingRepository;

class KyrEDrwContStatusColorRepositories : public KyrIAnnStatusColorRepositories {
    KyrDeclareClass;

public:
    KyrEDrwContStatusColorRepositories() = default;
    ~KyrEDrwContStatusColorRepositories() override;

    HRESULT GetDimensionStatusColors(KyrIAnnStatusColorRepository_var& repository) override;
    HRESULT GetWeldStatusColors(KyrIAnnStatusColorRepository_var& repository) override;
    HRESULT GetBrokenStatusColors(KyrIAnnStatusColorRepository_var& repository) override;
    HRESULT GetCalloutStatusColors(KyrIAnnStatusColorRepository_var& repository) override;

    // Entering state 0 starts listening to the settings; any other state stops it and drops the repositories.
    HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) override;

    // The callback of the settings' modification: refreshes when a watched key (or no key) is named.
    static void OnSettingsModified(KyrCallbackEvent event, void* publisher, KyrNotification* notification,
                                   KyrSubscriberData data, KyrCallback id);

    // The identifier of the settings callback, 0 when not listening.
    KyrCallback GetCallbackId() const { return _callback; }

private:
    enum Kind { Dimensions, Welds, Breaks, Callouts, KindCount };
    HRESULT GetRepository(Kind kind, KyrIAnnStatusColorRepository_var& repository);
    KyrIAnnStatusColorRepository_var Build(Kind kind);
    HRESULT StartListening();
    void Refresh();
    void DropRepositories();

    KyrIAnnStatusColorRepository_var _repositories[KindCount];
    KyrCallback _callback = 0;
};
