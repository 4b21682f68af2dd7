// The factory of an annotation set: a new 3D annotation of each type in the set.
#pragma once
#include "KyrIAnnAssAnnotation.h"

extern const KyrIID IID_KyrIAnnAssFactory;

class KyrIAnnAssFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT CreateDatumTarget(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateDatumFeature(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateRoughness(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateGDT(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateCoordDimension(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateDimension(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateBalloon(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateText(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateWelding(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateTable(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateArrow(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT Create2DSymbol(KyrIAnnAssAnnotation_var& annotation) = 0;
    virtual HRESULT CreateIndicatorEdge(KyrIAnnAssAnnotation_var& annotation) = 0;
};
typedef KyrSmartPtr<KyrIAnnAssFactory> KyrIAnnAssFactory_var;
