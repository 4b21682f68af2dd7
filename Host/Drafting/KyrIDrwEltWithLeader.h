// An element that carries leaders (an annotation, or a leader carrying sub-leaders). Leaders are numbered from 1.
#pragma once
#include "KyrIDrwLeader.h"
#include "KyrLists.h"
#include "KyrMathPointLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwEltWithLeader;

class KyrIDrwEltWithLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Leader i of 1..GetNbLeader(); null outside.
    virtual KyrIDrwLeader_var GetLeader(int i) = 0;
    virtual int GetNbLeader() = 0;
    virtual void AddLeader(KyrIDrwLeader_var leader) = 0;
    virtual HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol,
                              KyrIDrwLeader_var& leader) = 0;
    virtual void RemoveLeader(int index) = 0;
    virtual void RemoveLeader(KyrIDrwLeader_var leader) = 0;
    virtual HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) = 0;
    virtual HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) = 0;
    // Appends the anchor points (the caller frees them) and their codes.
    virtual void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) = 0;
    virtual KyrMathPoint2D GetLeaderAnchorPoint(int i) = 0;
    virtual HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) = 0;
    virtual HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) = 0;
    virtual HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) = 0;
};
typedef KyrSmartPtr<KyrIDrwEltWithLeader> KyrIDrwEltWithLeader_var;
