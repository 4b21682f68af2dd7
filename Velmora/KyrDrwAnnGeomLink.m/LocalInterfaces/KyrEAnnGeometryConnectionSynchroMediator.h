// The pairing of a proxy geometry connection with the connection it stands for: each source component with the
// proxy component at its position, or with nothing when the proxy has fewer. The table is rebuilt by each
// BuildAssociations and kept until the next one.
#pragma once
#include "KyrBaseUnknown_Associations.h"
#include "KyrIAnnGeometryConnectionSynchroMediator.h"

class KyrEAnnGeometryConnectionSynchroMediator : public KyrIAnnGeometryConnectionSynchroMediator {
    KyrDeclareClass;

public:
    KyrEAnnGeometryConnectionSynchroMediator() = default;
    ~KyrEAnnGeometryConnectionSynchroMediator() override;
    KyrEAnnGeometryConnectionSynchroMediator(const KyrEAnnGeometryConnectionSynchroMediator&) = delete;
    KyrEAnnGeometryConnectionSynchroMediator& operator=(const KyrEAnnGeometryConnectionSynchroMediator&) = delete;

    HRESULT BuildAssociations() override;
    // Null with a report before any table was built.
    KyrBaseUnknown_var IsAssociatedTo(KyrBaseUnknown_var source) override;
    KyrBaseUnknown_var WasAssociatedTo(KyrBaseUnknown_var proxy) override;

private:
    KyrBaseUnknown_Associations* _associations = nullptr;
};
