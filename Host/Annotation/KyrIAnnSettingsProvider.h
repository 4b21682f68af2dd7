// The annotation settings of a container (a drawing, a 2D layout, a part): the annotation analysis mode and the
// colours the host shows dangling annotations and isolated, driving and fake dimensions in. The order of the
// operations is fixed.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnSettingsProvider;

class KyrIAnnSettingsProvider : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetAnnAnalysisMode(int& mode) = 0;
    virtual HRESULT SetAnnAnalysisMode(int mode) = 0;
    // Each colour as red, green, blue (0 to 255).
    virtual HRESULT GetColorDanglingAnnotation(int& red, int& green, int& blue) = 0;
    // Brings the settings up to date with the container's setting repository; a provider that keeps fixed
    // settings does nothing.
    virtual void RefreshSettings() = 0;
    virtual HRESULT GetColorIsolatedDimension(int& red, int& green, int& blue) = 0;
    virtual HRESULT GetColorDrivingDimension(int& red, int& green, int& blue) = 0;
    virtual HRESULT GetColorFakeDimension(int& red, int& green, int& blue) = 0;
};
typedef KyrSmartPtr<KyrIAnnSettingsProvider> KyrIAnnSettingsProvider_var;
