// The host's generative view with its links analyzer ("DftGenView"): it answers itself as its related object, and
// places the objects a test gives placements for. Begin and end steps are counted; a computation may be made to
// fail (leaving a partial transformation for the caller to discard).
#pragma once
#include <map>

#include "KyrIDftGenView.h"
#include "KyrIDftGenViewLinksAnalyzer.h"
#include "KyrSpecObject.h"

class KyrDftLinksAnalyzerStandIn : public KyrSpecObject, public KyrIDftGenView, public KyrIDftGenViewLinksAnalyzer {
    KyrDeclareClass;

public:
    KyrDftLinksAnalyzerStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetRelatedObject(KyrBaseUnknown_var& object) override;
    HRESULT Begin(KyrDftGenContext& context) override;
    // E_FAIL for an object given no placement, or for any while failing.
    HRESULT ComputePlacement(KyrBaseUnknown* object, int flag, KyrMathTransformation*& placement) override;
    HRESULT End(KyrDftGenContext& context) override;

    void SetPlacement(KyrBaseUnknown* object, const KyrMathTransformation& placement);
    void SetFailing(bool failing) { _failing = failing; }
    int Begins() const { return _begins; }
    int Ends() const { return _ends; }
    int LastFlag() const { return _lastFlag; }

private:
    std::map<KyrBaseUnknown*, KyrMathTransformation> _placements;  // no references
    bool _failing = false;
    int _begins = 0, _ends = 0, _lastFlag = 0;
};
typedef KyrSmartPtr<KyrDftLinksAnalyzerStandIn> KyrDftLinksAnalyzerStandIn_var;
