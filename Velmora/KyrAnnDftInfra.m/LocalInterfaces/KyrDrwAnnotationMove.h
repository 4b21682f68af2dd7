// The base of the 2D move and explode extensions of drafting annotations: detaches the annotation from the
// geometry its position is associated with for the duration of the move, translates and rotates it, carries
// its leaders along and lets its texts follow a change of scale, then re-attaches it. Derived classes register
// it as KyrIMove2D and KyrIDftEquivMatrixForExplode on their late types and replace single operations.
#pragma once
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "KyrSpecObjectExt.h"

class KyrDrwAnnotationMove : public KyrSpecObjectExt, public KyrIMove2D, public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    KyrDrwAnnotationMove();
    ~KyrDrwAnnotationMove() override;

    void Move(const KyrMathTransformation2D& transformation) override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
    HRESULT BeforeMove() override;
    HRESULT AfterMove() override;
    HRESULT BeforeEquivMove() override;
    HRESULT AfterEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    // Lets the annotation follow a change of scale (sizes only, never positions).
    virtual HRESULT ApplyMoveScale(double scale, bool explode);

protected:
    // The explode of an annotation whose texts follow the ditto's scale: texts whose scale modes disagree are
    // given the scale mode 1 first.
    HRESULT EquivMoveWithUniformTexts(const KyrMathTransformation2D& matrix);

private:
    void MoveByTransformation(const KyrMathTransformation2D& transformation, bool explode);
    void MoveLeaders(KyrIDrwEltWithLeader_var leaders, const KyrMathTransformation2D& transformation);
    HRESULT ScaleTexts(KyrBaseUnknown* feature, double scale);
    void ReleaseReference();

    KyrBaseUnknown* _reference = nullptr;
    KyrAssPositioningBehavior _behavior = KyrAssPositioningFree;
    KyrAssProjectingMode _mode = KyrAssProjectingNone;
    double _localX = 0.0, _localY = 0.0;
    bool _inMove = false;
    int _setting = 1;
};
