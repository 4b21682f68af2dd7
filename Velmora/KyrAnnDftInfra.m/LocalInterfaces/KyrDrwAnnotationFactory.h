// The older annotation factory of drafting views ("View", "DrwDetail", "ViewTlv"): every operation asks the view
// for the newer factory that makes what it asks for (the view's annotation factory, the base annotation factory
// or the dress-up factory) and hands it the call, its arguments adapted where the older form differs.
#pragma once
#include "KyrIDrwAnnotationFactory.h"

// Keeps the older creation calls available to code that still holds KyrIDrwAnnotationFactory.
// Results come back in two ways: as a returned handle, with no status beside it, or through an
// output argument with an HRESULT. The older dimension mode is split in two on the way: 4 gives
// measuring mode 4 and representation mode 4, while 7 gives measuring mode 3 and representation
// mode 7. Four creations take an array of selections and share their parameter list with the
// private FromArray.
class KyrDrwAnnotationFactory : public KyrIDrwAnnotationFactory {
    KyrDeclareClass;

public:
    KyrDrwAnnotationFactory() = default;

    // The older dimension mode as the two modes of the newer factory: measuring mode the mode itself up to 5,
    // else 3; representation mode the mode unchanged.
    static int MeasuringModeOf(int olderMode) { return olderMode <= 5 ? olderMode : 3; }

    KyrBaseUnknown_var CreateAreaFill(KyrBaseUnknown_var component) override;
    // The points come as an array of pointers, without a count of its own beside the element list.
    HRESULT CreateDimensionFromElementList(KyrIUnknownList* elements, KyrMathPoint2D* const* points, KyrDrwDimType type,
                                           KyrDimDefinition* older, KyrIDrwDimDimension** dimension,
                                           KyrBaseUnknown* component, int value) override;
    // The position comes before the three pairs of element and point. Position and points are all
    // double*, so the compiler accepts them in the wrong order.
    KyrIDrwDimDimension_var CreateDimensionFromElements(KyrDrwDimType type, double* position, KyrBaseUnknown* e1,
                                                        double* p1, KyrBaseUnknown* e2, double* p2, KyrBaseUnknown* e3,
                                                        double* p3, int olderMode) override;
    // Two plain integers stand on either side of the position; exchanging them compiles without an
    // error.
    KyrIDrwDimDimension_var CreateDimensionFromRepresentationAndElement(KyrDrwDimType type, KyrBaseUnknown_var e1,
                                                                        KyrBaseUnknown_var e2, int i1, double* position,
                                                                        int i2,
                                                                        KyrMathTransformation* transformation) override;
    // The count gives the number of pointers in selections, since the array itself carries no
    // length. The three sibling creations have the same signature, so a call to the wrong one
    // still compiles.
    KyrIDrwDimDimension_var CreateDimensionWithFirstFlag(KyrAnnSelection** selections, int count, KyrDrwDimType type,
                                                         double* position, int olderMode,
                                                         KyrDrwDimDirection* direction) override;
    KyrIDrwDimDimension_var CreateDimensionWithoutFlags(KyrAnnSelection** selections, int count, KyrDrwDimType type,
                                                        double* position, int olderMode,
                                                        KyrDrwDimDirection* direction) override;
    // The component stands between the two double* arguments, and the result comes back as a raw
    // interface pointer.
    HRESULT CreateCoordDimension(double* p1, KyrBaseUnknown* component, double* p2, unsigned char flag,
                                 KyrIDftCoordDimension** made) override;
    KyrIDrwText_var CreateTextWithKind(int kind, KyrBaseUnknown* component, double x, double y,
                                       KyrUnicodeString text) override;
    KyrIDrwText_var CreateTextAtPoint(double x, double y, KyrUnicodeString text) override;
    KyrIDrwText_var CreateDefaultText() override;
    KyrBaseUnknown_var CreateAxisLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) override;
    KyrBaseUnknown_var CreateCenterLine(KyrBaseUnknown_var e1, KyrBaseUnknown_var e2) override;
    HRESULT CreateDatumFeature(double* p1, double* p2, KyrIDftDatumFeature** made) override;
    // Takes its two points as four separate coordinates, where CreateDatumFeature takes two
    // arrays.
    KyrIDrwDatumFeature_var CreateDatumFeatureWithLabel(double x1, double y1, double x2, double y2,
                                                        const KyrUnicodeString& label) override;
    HRESULT CreateDatumTarget(double* p1, double* p2, KyrIDftDatumTarget** made) override;
    // Two texts of the same type follow the coordinates, so their order matters and is not checked
    // by the compiler.
    KyrIDrwDatumTarget_var CreateDatumTargetWithTexts(double x1, double y1, double x2, double y2,
                                                      const KyrUnicodeString& first, const KyrUnicodeString& second,
                                                      int value) override;
    KyrIDrwDimDimension_var CreateDimensionWithBothFlags(KyrAnnSelection** selections, int count, KyrDrwDimType type,
                                                         double* position, int olderMode,
                                                         KyrDrwDimDirection* direction) override;
    KyrIDrwDimDimension_var CreateDimensionWithSecondFlag(KyrAnnSelection** selections, int count, KyrDrwDimType type,
                                                          double* position, int olderMode,
                                                          KyrDrwDimDirection* direction) override;
    HRESULT CreateArrow(int kind, double* p1, double* p2, KyrIDftArrow** made, KyrBaseUnknown* c1,
                        KyrBaseUnknown* c2) override;
    // The void* arguments switch off type checking: a pointer to the wrong type compiles, here and
    // in the two other base item creations.
    HRESULT CreateBaseItemC(void* a, void* b, void* c, int i, int j, void* d, void* e) override;
    HRESULT CreateBaseItemB(void* a, void* b, void* c, void* d) override;
    // Gives back two objects, the leader first and then the tolerance, under one status.
    HRESULT CreateGDT(int value, double* p1, double* p2, KyrIDftLeader** leader, KyrIDftGDT** gdt) override;
    HRESULT CreateRoughness(double* point, KyrIDftRough** made) override;
    HRESULT CreateBaseItemA(void* a, void* b) override;
    HRESULT CreateDimensionSystem(KyrIDrwDimDimension* first, KyrDimSystemDefinition* definition,
                                  KyrIDrwDimSystem** system) override;
    // The result goes into a handle passed by reference, unlike the raw output pointers of the
    // other creations that return a status.
    HRESULT CreateViewText(int kind, KyrBaseUnknown* c1, KyrBaseUnknown* c2, KyrBaseUnknown_var& made) override;

private:
    // f1 and f2 are the two inputs that the four public creations with selections do not receive
    // from their callers. A change to the six common parameters has to be made in those four as
    // well, and in the interface they override.
    KyrIDrwDimDimension_var FromArray(KyrAnnSelection** selections, int count, KyrDrwDimType type, double* position,
                                      int olderMode, KyrDrwDimDirection* direction, int f1, int f2);
};
