// The feature-level behaviour of a drafting dimension ("DrwDimension"): what the update engine builds, updates,
// tests for being up to date and removes, the annotation-component and leader interfaces of the dimension, its
// position and its box. It keeps no dimension data: the model builds, the early objects store, the legacy element
// draws.
#pragma once
#include "KyrDrwAnnotationComponent.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnEltWith3DLeader.h"
#include "KyrIBuild.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "LifeCycleObject.h"

class KyrDrwDimDimensionFeat : public KyrDrwAnnotationComponent,
                               public KyrIBuild,
                               public LifeCycleObject,
                               public virtual KyrIDrwEltWithLeader,
                               public KyrIAnnEltWith3DLeader,
                               public KyrIMove2D,
                               public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    KyrDrwDimDimensionFeat() = default;

    // KyrIBuild, KyrSpecObjectExt and the annotation component: the build by availability.
    HRESULT Build() override;
    // KyrSpecObjectExt
    int Update(KyrBaseUnknown_var domain) override;
    int IsUpToDate(KyrBaseUnknown_var domain) override;
    // KyrSpecObjectExt and LifeCycleObject
    void remove(int flag) override;

    // KyrIDrwAnnotation and KyrIDrwAnnotationComponent: the dimension's own operations; the rest are the base's.
    KyrString GetType() override;
    HRESULT GetDefinition(KyrIAnnAnnotation_var& annotation) override;
    HRESULT GetPosition(double& x, double& y) override;
    HRESULT SetPosition(double x, double y) override;
    void Move(double dx, double dy) override;
    HRESULT GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) override;
    HRESULT GetAssociativePosition(KyrIDrwAssociativePosition_var& position) override;
    HRESULT SetAssociativePosition(const KyrIDrwAssociativePosition_var& position) override;
    HRESULT SetAssociativePosition(KyrBaseUnknown* reference, double value, bool keepPosition,
                                   KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode) override;
    HRESULT GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) override;
    HRESULT GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) override;
    HRESULT RemoveAssociativeOrientation() override;
    HRESULT SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var& orientation) override;
    HRESULT SetAssociativeOrientation(KyrBaseUnknown* reference, double angle) override;
    HRESULT RemoveAssociativePosition() override;
    // The four corners of the dimension as its legacy element draws them (four (0, 0) without one).
    void GetBox(KyrMathPoint2D& c0, KyrMathPoint2D& c1, KyrMathPoint2D& c2, KyrMathPoint2D& c3) override;

    // KyrIDrwEltWithLeader: the leaders are the host base's; blanking on the box is not offered.
    HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) override;

    // KyrIAnnEltWith3DLeader: none.
    int GetNb3DLeader() override;
    KyrIAnn3DLeader_var Get3DLeader(int i) override;

    // KyrIMove2D and KyrIDftEquivMatrixForExplode: the 2D move (KyrDrwDimMove2D).
    HRESULT BeforeMove() override;
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;

    // Passes the mirror context of the element's view to the legacy visualisation (tcvco4, then tcvco3).
    static void SetLgcMirrorContext(KyrIAnnEltInContext_var element);

private:
    // Moves what the dimension stores by the transformation and rebuilds it from its moved points; explode:
    // the move of a ditto's explode.
    void DoMove2D(const KyrMathTransformation2D& transformation, bool explode);

    bool _inMove = false;
};
