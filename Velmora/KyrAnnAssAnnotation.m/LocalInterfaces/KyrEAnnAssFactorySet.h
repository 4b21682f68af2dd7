// The factory of an annotation set: each creation instantiates the type's startup in the set's link object and
// aggregates it in the set.
#pragma once
#include "KyrIAnnAssFactory.h"

// Declares one public creation call per annotation type, each handing its annotation back through
// the reference and its outcome as an HRESULT. The class has no data members of its own, so
// nothing is remembered here between two creations.
class KyrEAnnAssFactorySet : public KyrIAnnAssFactory {
    KyrDeclareClass;

public:
    HRESULT CreateDatumTarget(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateDatumFeature(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateRoughness(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateGDT(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateCoordDimension(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateDimension(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateBalloon(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateText(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateWelding(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateTable(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateArrow(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT Create2DSymbol(KyrIAnnAssAnnotation_var& annotation) override;
    HRESULT CreateIndicatorEdge(KyrIAnnAssAnnotation_var& annotation) override;

private:
    // Returns the annotation itself and no HRESULT, unlike the other creation methods, so its
    // caller has only the returned handle to tell success from failure.
    KyrIAnnAssAnnotation_var CreateAnnotationFromCatalog(const char* startupName);
    HRESULT Create(const char* type, KyrIAnnAssAnnotation_var& annotation);
};
