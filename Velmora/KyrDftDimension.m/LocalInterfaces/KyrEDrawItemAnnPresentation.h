// The annotation presentation of the draw items of a view, which are no annotations: they give the view they
// belong to as their 2D presentation context and refuse everything else with a report.
#pragma once
#include "KyrIAnnPresentation.h"

class KyrEDrawItemAnnPresentation : public KyrIAnnPresentation {
    KyrDeclareClass;

public:
    // "DO NOT USE on drawItem", one text of the process handed out by copy.
    KyrString GetAnnType() override;
    // An empty name.
    KyrUnicodeString GetExternalName() override;
    // E_NOTIMPL, nothing changed.
    HRESULT SetExternalName(const KyrUnicodeString& name) override;
    HRESULT GetAnnotationSet(KyrBaseUnknown_var& set) override;
    HRESULT GetStandard(KyrIDrwStandard_var& standard) override;
    // The item's view as a 2D presentation context: S_OK, or E_FAIL with null when the view is none;
    // E_UNEXPECTED for an item that is in no view.
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    HRESULT GetDefinition(KyrIAnnAnnotation_var& definition) override;
};
