// The manager of the content a frame (a table cell) shows.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnFrameContentManager;

class KyrIAnnFrameContentManager : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object shown; S_FALSE and null when there is none.
    virtual HRESULT GetContent(KyrBaseUnknown_var& content) = 0;
    // Shows the object instead; null shows nothing.
    virtual HRESULT SetContent(KyrBaseUnknown* content) = 0;
};
typedef KyrSmartPtr<KyrIAnnFrameContentManager> KyrIAnnFrameContentManager_var;
