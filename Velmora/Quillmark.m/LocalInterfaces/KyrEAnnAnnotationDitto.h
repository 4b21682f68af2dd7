// A ditto presented as a 3D annotation symbol: its type, name and annotation set are its own; its standard,
// context and definition are its first leader's.
#pragma once
#include "KyrIAnnPresentation.h"
#include "KyrIDrwLeader.h"

class KyrEAnnAnnotationDitto : public KyrIAnnPresentation {
    KyrDeclareClass;

public:
    KyrString GetAnnType() override;
    KyrUnicodeString GetExternalName() override;
    HRESULT SetExternalName(const KyrUnicodeString& name) override;
    HRESULT GetAnnotationSet(KyrBaseUnknown_var& set) override;
    // S_FALSE with null for a ditto without leaders.
    HRESULT GetStandard(KyrIDrwStandard_var& standard) override;
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    HRESULT GetDefinition(KyrIAnnAnnotation_var& definition) override;

private:
    // The first leader of the ditto into leader: S_OK, S_FALSE without leaders, E_UNEXPECTED after a report.
    HRESULT FirstLeader(KyrIDrwLeader_var& leader);
};
