// A leader of an annotation: a polyline from the annotation to what it points at. Points are numbered from 1,
// except in SetPointAtIndex, which takes the index on the leader (from 0).
#pragma once
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwLeaderAttachment.h"
#include "KyrMathPointLists.h"
#include "KyrSmartPtr.h"

// The symbol drawn at a leader's end.
enum KyrSymbolType { KyrSymbolNone = 0, KyrSymbolArrow = 1, KyrSymbolDot = 2 };

extern const KyrIID IID_KyrIDrwLeader;

class KyrIDrwLeader : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetNbPoint() = 0;
    // Point k of 1..GetNbPoint(); E_INVALIDARG outside.
    virtual HRESULT GetPoint(int k, double& x, double& y) = 0;
    // Writes point k of 1..GetNbPoint() (GetNbPoint() + 1 appends); E_INVALIDARG outside.
    virtual HRESULT SetPoint(int k, double x, double y) = 0;
    // Appends a copy of every point to the list; the caller frees them.
    virtual HRESULT GetPoints(KyrListPtrKyrMathPoint2D& points) = 0;
    // Writes the point of that index on the leader (from 0); an index at or past the end appends.
    virtual HRESULT SetPointAtIndex(const int* index, const double* x, const double* y) = 0;
    // What the first and the second end are attached to; null when free.
    virtual KyrIDrwLeaderAttachment_var GetHeadAttachment() = 0;
    virtual KyrIDrwLeaderAttachment_var GetTailAttachment() = 0;
    // The leader's two integer settings.
    virtual int GetFirstSetting() = 0;
    virtual HRESULT SetFirstSetting(const int* value) = 0;
    virtual int GetSecondSetting() = 0;
    virtual HRESULT SetSecondSetting(const int* value) = 0;
    // The associative position of the leader's attachment to geometry; null when free. By default: E_NOTIMPL.
    virtual HRESULT GetLeaderPosition(KyrIDrwAssociativePosition_var& position);
    // The associative orientation of the leader; null when none. By default: E_NOTIMPL.
    virtual HRESULT GetLeaderOrientation(KyrIDrwAssociativeOrientation_var& orientation);
    // The element that owns the leader (the one it is a leader of), as set; null when none. By default: E_NOTIMPL.
    virtual HRESULT SetOwnerElement(KyrBaseUnknown* owner);
    virtual HRESULT GetOwnerElement(KyrBaseUnknown_var& owner);
};
typedef KyrSmartPtr<KyrIDrwLeader> KyrIDrwLeader_var;
