// A published piece of geometry of an object (a techno link): its name, the geometry of a name and the mapping of
// the object's points into the coordinates it is published in. Names are handed out as new wide texts the caller
// frees with delete[].
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITechnoLink;

class KyrITechnoLink : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetPublishedName(wchar_t*& name) = 0;
    virtual HRESULT GetPublishedNameOf(KyrBaseUnknown* published, wchar_t*& name) = 0;
    // The geometry published under the name, asked for an interface.
    virtual HRESULT GetPublishedGeometry(const wchar_t* name, const KyrIID& iid, void** geometry) = 0;
    virtual HRESULT MapPoints(KyrMathPoint2D& first, KyrMathPoint2D& second) = 0;
};
typedef KyrSmartPtr<KyrITechnoLink> KyrITechnoLink_var;
