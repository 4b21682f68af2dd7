// The annotation factory of drafting views ("View", "DrwDetail", "ViewTlv"): each operation builds the per-type
// factory of what it creates over the view, calls it once and drops it. Dimensions go either to the annotation
// modeler's dimension factory or to the view's legacy services, chosen from the host's new-dimension switches.
#pragma once
#include "KyrIAnnFactory.h"

// Gives drafting views one entry point for creating their annotations, with the operations
// declared by KyrIAnnFactory. The class adds no fields of its own, so an operation works from the
// view and its arguments, and none prepares state here for another. Results come back in two ways:
// some operations return a handle, which is then the only sign of success, while others return an
// HRESULT and fill an output argument. The signatures must stay in step with the interface,
// because override turns a mismatch into a compile error.
class KyrEViewAnnFactory : public KyrIAnnFactory {
    KyrDeclareClass;

public:
    KyrEViewAnnFactory() = default;

    // The position is a bare pointer without a length, so the signature cannot tell the caller how
    // many coordinates are read.
    KyrIDrwDimDimension_var CreateDimensionFromRepresentation(KyrDrwDimType type, KyrBaseUnknown_var e1,
                                                              KyrBaseUnknown_var e2, KyrBaseUnknown_var e3,
                                                              KyrBaseUnknown_var e4, int i1, double* position, int i2,
                                                              KyrMathTransformation* transformation,
                                                              KyrISpecObject* feature) override;
    KyrIDrwDimDimension_var CreateDimensionFromRepresentationAndElement(KyrDrwDimType type, KyrBaseUnknown_var e1,
                                                                        KyrBaseUnknown_var e2, int i1, double* position,
                                                                        int i2,
                                                                        KyrMathTransformation* transformation) override;
    // Unlike the sibling operations that return a dimension handle, this one reports a status
    // apart from the dimension, so a caller can pass on a failure code.
    HRESULT CreateDimensionFromDefinition(KyrDimensionDefinition* definition, KyrIDrwDimDimension** dimension) override;
    // The array does not carry its own length, so count must match the entries in selections. The
    // integers f1 and f2 and the bool f3 convert to one another implicitly, so arguments given in
    // the wrong order still compile.
    KyrIDrwDimDimension_var CreateDimensionFromSelectionArray(KyrDrwDimType type, KyrAnnSelection** selections,
                                                              int count, double* position,
                                                              KyrDrwDimMeasuringMode measuringMode,
                                                              KyrDrwDimRepresentationMode representationMode,
                                                              KyrDrwDimDirection* direction, int f1, int f2,
                                                              bool f3) override;
    // Takes the same choices as the array form, but the list brings its own size, so no separate
    // count can disagree with it.
    KyrIDrwDimDimension_var CreateDimensionFromSelections(KyrDrwDimType type,
                                                          const KyrListPtrKyrAnnSelection& selections, double* position,
                                                          KyrDrwDimMeasuringMode measuringMode,
                                                          KyrDrwDimRepresentationMode representationMode,
                                                          KyrDrwDimDirection* direction, int f1, int f2,
                                                          bool f3) override;
    HRESULT CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2, unsigned char flag,
                                 KyrIDftCoordDimension** made) override;
    HRESULT CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) override;
    // The result is a KyrIDrwDatumFeature handle, whereas CreateDatumFeature yields a
    // KyrIDftDatumFeature pointer, so callers cannot swap the two without changing the interface
    // they use.
    KyrIDrwDatumFeature_var CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                        const KyrUnicodeString& label) override;
    HRESULT CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) override;
    KyrIDrwDatumTarget_var CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                      const KyrUnicodeString& first, const KyrUnicodeString& second,
                                                      int value) override;
    // The optional-looking order matters: c1 and c2 follow the output argument and share one type,
    // so exchanging them compiles without a warning.
    HRESULT CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                        KyrBaseUnknown* c2) override;
    HRESULT CreateRoughness(double* point, KyrIDftRough** made) override;
    // Takes the same two inputs as KyrDrwDimSystemFactory::CreateDimSystem, which reports failure
    // only by a null handle and not by a status.
    HRESULT CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                  KyrIDrwDimSystem** system) override;
    // One status covers two outputs, the leader and the tolerance.
    HRESULT CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) override;
    HRESULT CreateWelding(double* point, KyrIDftWelding** made, KyrBaseUnknown* c1, KyrBaseUnknown* c2) override;
    HRESULT CreateSectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                 KyrBaseUnknown_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) override;
    // Takes no points, unlike CreateSectionCallout, which needs a and b.
    HRESULT CreateMPSectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout, KyrBaseUnknown* s1,
                                   KyrBaseUnknown* s2) override;
    HRESULT CreateMPProjectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout, KyrBaseUnknown* s1,
                                      KyrBaseUnknown* s2) override;
    HRESULT CreateProjectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                    KyrBaseUnknown_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) override;
    // The legacy entity has its own operation because KyrvaEntity is passed as a separate pointer
    // type from the KyrBaseUnknown used for components.
    HRESULT CreateAnnotationBreakOnLegacyElement(KyrvaEntity* entity, KyrIDrwAnnBroken_var& made) override;
    HRESULT CreateAnnotationBreakOnComponent(KyrBaseUnknown* component, KyrIDrwAnnBroken_var& made) override;
    HRESULT CreateViewText(AnnViewType kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2, KyrBaseUnknown_var& made) override;
};
