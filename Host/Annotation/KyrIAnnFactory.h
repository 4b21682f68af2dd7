// The annotation factory of a drafting view: the one entry through which host commands create annotations in a
// view. Implemented by the library on views; the order of the operations is fixed. Points are arrays of two
// doubles in the view's coordinates; operations answering a handle answer a null one on failure, the others a
// status and an output that carries one reference for the caller.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrIDftArrow.h"
#include "KyrIDftCoordDimension.h"
#include "KyrIDftDatumFeature.h"
#include "KyrIDftDatumTarget.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecObject.h"
#include "KyrMathPoint2D.h"
#include "KyrUnicodeString.h"

class KyrDimensionDefinition;
class KyrDimSystemDefinition;
class KyrDrwDimDirection;
class KyrMathTransformation;
class KyrIDftGDT;
class KyrIDftLeader;
class KyrIDftRough;
class KyrIDftWelding;
class KyrvaEntity;

extern const KyrIID IID_KyrIAnnFactory;

class KyrIAnnFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The kinds of view texts.
    enum AnnViewType { ViewName = 0, ViewScale, ViewTitle, ViewLabel, SectionName, DetailName, ViewRotation, Custom };

    virtual KyrIDrwDimDimension_var CreateDimensionFromRepresentation(KyrDrwDimType type, KyrBaseUnknown_var e1,
                                                                      KyrBaseUnknown_var e2, KyrBaseUnknown_var e3,
                                                                      KyrBaseUnknown_var e4, int i1, double* position,
                                                                      int i2, KyrMathTransformation* transformation,
                                                                      KyrISpecObject* feature) = 0;
    virtual KyrIDrwDimDimension_var CreateDimensionFromRepresentationAndElement(
        KyrDrwDimType type, KyrBaseUnknown_var e1, KyrBaseUnknown_var e2, int i1, double* position, int i2,
        KyrMathTransformation* transformation) = 0;
    virtual HRESULT CreateDimensionFromDefinition(KyrDimensionDefinition* definition,
                                                  KyrIDrwDimDimension** dimension) = 0;
    virtual KyrIDrwDimDimension_var CreateDimensionFromSelectionArray(KyrDrwDimType type, KyrAnnSelection** selections,
                                                                      int count, double* position,
                                                                      KyrDrwDimMeasuringMode measuringMode,
                                                                      KyrDrwDimRepresentationMode representationMode,
                                                                      KyrDrwDimDirection* direction, int f1, int f2,
                                                                      bool f3) = 0;
    virtual KyrIDrwDimDimension_var CreateDimensionFromSelections(
        KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections, double* position,
        KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
        KyrDrwDimDirection* direction, int f1, int f2, bool f3) = 0;
    virtual HRESULT CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2, unsigned char flag,
                                         KyrIDftCoordDimension** made) = 0;
    virtual HRESULT CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) = 0;
    virtual KyrIDrwDatumFeature_var CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                                const KyrUnicodeString& label) = 0;
    virtual HRESULT CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) = 0;
    virtual KyrIDrwDatumTarget_var CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                              const KyrUnicodeString& first,
                                                              const KyrUnicodeString& second, int value) = 0;
    virtual HRESULT CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                                KyrBaseUnknown* c2) = 0;
    virtual HRESULT CreateRoughness(double* point, KyrIDftRough** made) = 0;
    virtual HRESULT CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                          KyrIDrwDimSystem** system) = 0;
    virtual HRESULT CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) = 0;
    virtual HRESULT CreateWelding(double* point, KyrIDftWelding** made, KyrBaseUnknown* c1, KyrBaseUnknown* c2) = 0;
    virtual HRESULT CreateSectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                         KyrBaseUnknown_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateMPSectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout, KyrBaseUnknown* s1,
                                           KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateMPProjectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout,
                                              KyrBaseUnknown* s1, KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateProjectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                            KyrBaseUnknown_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateAnnotationBreakOnLegacyElement(KyrvaEntity* entity, KyrIDrwAnnBroken_var& made) = 0;
    virtual HRESULT CreateAnnotationBreakOnComponent(KyrBaseUnknown* component, KyrIDrwAnnBroken_var& made) = 0;
    virtual HRESULT CreateViewText(AnnViewType kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2,
                                   KyrBaseUnknown_var& made) = 0;
};
typedef KyrSmartPtr<KyrIAnnFactory> KyrIAnnFactory_var;
