// The editing protocols of legacy simple texts and tolerance frames ("DrwSimpleText", "DrwGDT"): leaders and their
// anchor points are read; moving, exploding and leader changes are refused; removal is real and takes the legacy
// element and the sub-texts' formulas with the feature; the build does nothing.
#pragma once
#include "KyrIBuild.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "KyrSpecLifeCycleObjectExt.h"
#include "KyrSpecObjectExt.h"

class KyrELgcAnnEltWithLeader : public virtual KyrIDrwEltWithLeader {
    KyrDeclareClass;

public:
    KyrIDrwLeader_var GetLeader(int index) override;
    int GetNbLeader() override;
    void AddLeader(KyrIDrwLeader_var leader) override;
    HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol, KyrIDrwLeader_var& leader) override;
    void RemoveLeader(int index) override;
    void RemoveLeader(KyrIDrwLeader_var leader) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    // Appends the legacy text's visualisation points, each a point the caller frees, and their codes.
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;
    // Point index of 1..count; (0, 0) outside. Leaves no point allocated.
    KyrMathPoint2D GetLeaderAnchorPoint(int index) override;
    HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) override;
    HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) override;
    HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) override;
};

class KyrELgcAnnEquivMatrixForExplode : public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;
};

class KyrELgcAnnMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    KYR_MOVE2D_OPERATIONS(, override)
};

// Removal of a legacy annotation: its legacy element, the formulas of its sub-texts, its subscriptions and its
// display go with the feature. What the removal needs is checked before anything is destroyed.
class KyrELgcAnnLifeCycleObject : public KyrSpecLifeCycleObjectExt {
    KyrDeclareClass;

public:
    void remove(int mode) override;
};

// The feature behaviour of a legacy annotation: nothing to build.
class KyrELgcAnnSpecObject : public KyrSpecObjectExt, public KyrIBuild {
    KyrDeclareClass;

public:
    HRESULT Build() override;
};
