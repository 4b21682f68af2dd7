// The annotation break feature ("DrwAnnBroken"): a legacy element placed in a view by a position, an
// orientation and a scale, with its kind, mirrored flag and context stored on the feature.
#pragma once
#include "KyrDrwAnnotationComponent.h"
#include "KyrIBuild.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"

class KyrDrwAnnBroken : public KyrDrwAnnotationComponent,
                        public KyrIDrwAnnBroken,
                        public virtual KyrIDrwEltWithLeader,
                        public KyrIMove2D,
                        public KyrIDftEquivMatrixForExplode,
                        public KyrIBuild {
    KyrDeclareClass;

public:
    KyrDrwAnnBroken() = default;

    // KyrIDrwAnnBroken
    KyrString GetAnnotationTypeName() override;
    KYR_DRW_ANNOTATION_OPERATIONS(, override)
    HRESULT DuplicateLgcElement() override;
    HRESULT GetBrokenType(int& kind) override;
    HRESULT GetVisualScale(double& scale) override;
    HRESULT GetMirrorFlag(unsigned char& mirrored) override;
    HRESULT GetContextFlag(int& context) override;

    // KyrIDrwEltWithLeader: the leaders are the host base's; the anchor points are those of the legacy text.
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;

    // KyrIMove2D: only breaks of version 52002 or later move.
    HRESULT BeforeMove() override { return S_OK; }
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override { return S_OK; }
    KyrListValKyrBaseUnknown_var GetMovable() override { return {}; }

    // KyrIDftEquivMatrixForExplode
    HRESULT BeforeEquivMove() override { return S_OK; }
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override { return S_OK; }

private:
    // Replaces the placement by the transformation's.
    HRESULT ApplyTransformation(const KyrMathTransformation2D& transformation);
    HRESULT MarkAsMirrored();
};
