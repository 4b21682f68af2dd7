// An element with leaders as the drafting modeler sees it: its leaders (numbered from 1), the point and delta
// where each meets the element, the element's anchor-point settings, the anchor symbols and line properties of
// its leaders, and the sliding of an anchor along its leader.
#pragma once
#include "KyrIDrwLeader.h"
#include "KyrLists.h"
#include "KyrMathPointLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftElementWithLeader;

class KyrIDftElementWithLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetNbLeader() = 0;
    // Leader i of 1..GetNbLeader(); null outside.
    virtual KyrIDrwLeader_var GetLeader(int i) = 0;
    virtual HRESULT AddLeader(KyrIDrwLeader_var leader) = 0;
    virtual HRESULT RemoveLeader(int i) = 0;
    // Appends one point per leader; the caller frees them.
    virtual HRESULT GetAnchorPoints(KyrListPtrKyrMathPoint2D& points) = 0;
    virtual HRESULT GetAnchorPoint(int i, KyrMathPoint2D& point) = 0;
    // Whether the anchors snap to the points the element offers.
    virtual HRESULT SetAnchorPointsSnapping(bool snapping) = 0;
    virtual HRESULT GetAnchorPointsSnapping(bool& snapping) = 0;
    virtual HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) = 0;
    virtual HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) = 0;
    virtual HRESULT SetAnchorDelta(int i, double delta) = 0;
    virtual HRESULT GetAnchorDelta(int i, double& delta) = 0;
    virtual HRESULT SlideAlongLeader(int i, double distance) = 0;
    virtual HRESULT SetAnchorSymbol(int i, int symbol) = 0;
    virtual HRESULT GetAnchorSymbol(int i, int& symbol) = 0;
    virtual HRESULT GetLineProperties(int i, int& color, int& thickness, int& lineType) = 0;
    // Appends the leaders.
    virtual HRESULT GetSubSet(KyrListValKyrBaseUnknown_var& members) = 0;
};
typedef KyrSmartPtr<KyrIDftElementWithLeader> KyrIDftElementWithLeader_var;
