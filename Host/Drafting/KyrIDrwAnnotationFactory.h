// The older annotation factory of a drafting view, kept for the commands written against it. Implemented by the
// library on views; the order of the operations is fixed. One integer, the older dimension mode, stands for
// both modes of the newer factory. Area fills, axis lines and center lines are answered as plain handles.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrDimDefinition.h"
#include "KyrDrwDimType.h"
#include "KyrIDftArrow.h"
#include "KyrIDftCoordDimension.h"
#include "KyrIDftDatumFeature.h"
#include "KyrIDftDatumTarget.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwText.h"
#include "KyrIUnknownList.h"
#include "KyrMathTransformation.h"
#include "KyrUnicodeString.h"

// The operations below use these five classes only through pointers, so forward declarations are
// enough here; code that calls into one of them needs its full header.
class KyrDimSystemDefinition;
class KyrDrwDimDirection;
class KyrIDftGDT;
class KyrIDftLeader;
class KyrIDftRough;

extern const KyrIID IID_KyrIDrwAnnotationFactory;

// Every operation is pure virtual, so a class must supply the full set before it can be
// instantiated. Results come back in two ways: operations returning a _var have no status code, so
// the handle is the only result to test, while the typed ones returning HRESULT give a status and
// hand the object back through an output argument.
class KyrIDrwAnnotationFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrBaseUnknown_var CreateAreaFill(KyrBaseUnknown_var component) = 0;
    // Takes its elements as one list instead of fixed arguments, and reports through the HRESULT,
    // with the new dimension written to the dimension argument.
    virtual HRESULT CreateDimensionFromElementList(KyrIUnknownList* elements, KyrMathPoint2D* const* points,
                                                   KyrDrwDimType type, KyrDimDefinition* older,
                                                   KyrIDrwDimDimension** dimension, KyrBaseUnknown* component,
                                                   int value) = 0;
    // Elements and points come in pairs, e1 with p1 up to e3 with p3, so three elements are the
    // limit here; a longer set has to go through the list or selection operations.
    virtual KyrIDrwDimDimension_var CreateDimensionFromElements(KyrDrwDimType type, double* position,
                                                                KyrBaseUnknown* e1, double* p1, KyrBaseUnknown* e2,
                                                                double* p2, KyrBaseUnknown* e3, double* p3,
                                                                int olderMode) = 0;
    // The two integers are not neighbours: i1 follows the elements and i2 follows the position.
    // Both are plain int, so exchanging them at a call compiles without a warning.
    virtual KyrIDrwDimDimension_var CreateDimensionFromRepresentationAndElement(
        KyrDrwDimType type, KyrBaseUnknown_var e1, KyrBaseUnknown_var e2, int i1, double* position, int i2,
        KyrMathTransformation* transformation) = 0;
    // One of four operations with an identical parameter list, told apart only by name: first
    // flag, no flags, both flags, second flag. The flags are not arguments, so a caller picks them
    // by picking the operation. Exchanging two of these declarations would still compile, yet
    // callers built against the former order would reach the wrong variant.
    virtual KyrIDrwDimDimension_var CreateDimensionWithFirstFlag(KyrAnnSelection** selections, int count,
                                                                 KyrDrwDimType type, double* position, int olderMode,
                                                                 KyrDrwDimDirection* direction) = 0;
    virtual KyrIDrwDimDimension_var CreateDimensionWithoutFlags(KyrAnnSelection** selections, int count,
                                                                KyrDrwDimType type, double* position, int olderMode,
                                                                KyrDrwDimDirection* direction) = 0;
    // The point p1 and p2 are bare double pointers, which carry no length, so the compiler cannot
    // check how many coordinates the caller supplies.
    virtual HRESULT CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2, unsigned char flag,
                                         KyrIDftCoordDimension** made) = 0;
    // The text is passed by value, so the implementation works on its own string object and not on
    // the caller's.
    virtual KyrIDrwText_var CreateTextWithKind(int kind, KyrBaseUnknown* component, double x, double y,
                                               KyrUnicodeString text) = 0;
    virtual KyrIDrwText_var CreateTextAtPoint(double x, double y, KyrUnicodeString text) = 0;
    virtual KyrIDrwText_var CreateDefaultText() = 0;
    virtual KyrBaseUnknown_var CreateAxisLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) = 0;
    virtual KyrBaseUnknown_var CreateCenterLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) = 0;
    virtual HRESULT CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) = 0;
    virtual KyrIDrwDatumFeature_var CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                                const KyrUnicodeString& label) = 0;
    virtual HRESULT CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) = 0;
    virtual KyrIDrwDatumTarget_var CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                              const KyrUnicodeString& first,
                                                              const KyrUnicodeString& second, int value) = 0;
    // The remaining two flag variants stand here, apart from the first two, because the slot order
    // is kept; grouping the four together would move the slots of the operations between them.
    virtual KyrIDrwDimDimension_var CreateDimensionWithBothFlags(KyrAnnSelection** selections, int count,
                                                                 KyrDrwDimType type, double* position, int olderMode,
                                                                 KyrDrwDimDirection* direction) = 0;
    virtual KyrIDrwDimDimension_var CreateDimensionWithSecondFlag(KyrAnnSelection** selections, int count,
                                                                  KyrDrwDimType type, double* position, int olderMode,
                                                                  KyrDrwDimDirection* direction) = 0;
    // The output argument sits in the middle, before the two components, whereas the other
    // creating operations that have one put it last or next to last.
    virtual HRESULT CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                                KyrBaseUnknown* c2) = 0;
    // The void pointers accept an object of any type without a cast, so the compiler catches
    // neither a wrong type nor a wrong order. The three base item operations stand in the order C,
    // B, A, with A further down.
    virtual HRESULT CreateBaseItemC(void* a, void* b, void* c, int i, int j, void* d, void* e) = 0;
    virtual HRESULT CreateBaseItemB(void* a, void* b, void* c, void* d) = 0;
    // Has two outputs, the leader and then the GDT.
    virtual HRESULT CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) = 0;
    virtual HRESULT CreateRoughness(double* point, KyrIDftRough** made) = 0;
    virtual HRESULT CreateBaseItemA(void* a, void* b) = 0;
    virtual HRESULT CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                          KyrIDrwDimSystem** system) = 0;
    // The only operation here that returns its object through a smart pointer reference, not
    // through a raw pointer to pointer.
    virtual HRESULT CreateViewText(int kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2, KyrBaseUnknown_var& made) = 0;
};
typedef KyrSmartPtr<KyrIDrwAnnotationFactory> KyrIDrwAnnotationFactory_var;
