// The legacy services of a view: bags of items, constraints and dimensional constraints on the view's 2D
// geometry, points on its curves, and the descriptions and status of the dimensions it generates. The order of
// the operations is fixed.
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrDrwDimType.h"
#include "KyrIDimCst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrUnicodeString.h"

class IDMCurve2D;
class KyrAnnDescription;
class KyrAnnSelection;
class KyrIDrwBagOfItems;
class KyrMathTransformation;
enum KyrDrwDimStatus : int;
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;

extern const KyrIID IID_KyrIAnnViewLegacyServices;

class KyrIAnnViewLegacyServices : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) = 0;
    virtual KyrBaseUnknown_var CreateConstraint(int constraintType, const KyrBaseUnknown_var& element1,
                                                const KyrBaseUnknown_var& element2, const KyrBaseUnknown_var& element3,
                                                double value, int mode) = 0;
    virtual KyrIDimCst_var CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType,
                                                       KyrBaseUnknown* support,
                                                       const KyrListPtrKyrAnnSelection& selections,
                                                       KyrAnnAssociativity* associativity, KyrBaseUnknown_var* elements,
                                                       const KyrAnnDescription& description) = 0;
    // A new point of the view's sketch on the curve at that parameter; null when the view has no sketch.
    virtual KyrISpecObject_var CreatePointOnCurve(IDMCurve2D* curve, double parameter) = 0;
    virtual void FindDimensionRepresentation(KyrBaseUnknown_var view, KyrBaseUnknown_var generatingObject,
                                             KyrBaseUnknown_var& dimension, int* index, int dimensionType,
                                             int creationType, KyrUnicodeString* identifier,
                                             KyrBaseUnknown_var secondSelection,
                                             KyrMathTransformation* transformation) = 0;
    virtual KyrAnnDescription* CreateDescriptionFromRepresentation(KyrBaseUnknown* representation, int* index,
                                                                   KyrDrwDimType type, const KyrMathPoint2D* position,
                                                                   KyrMathTransformation* transformation) = 0;
    virtual KyrAnnDescription* CreateGeneratedDimensionDescription(KyrDrwDimType type, KyrISpecObject_var dimension,
                                                                   KyrBaseUnknown_var source, KyrBaseUnknown_var view,
                                                                   double* position) = 0;
    virtual HRESULT RegenerateDimension(const KyrIDrwDimDimension_var& dimension, const KyrBaseUnknown_var& source) = 0;
    virtual HRESULT ComputeDimensionDescription(int mode, KyrBaseUnknown_var value, KyrBaseUnknown_var source,
                                                KyrBaseUnknown_var dimensionLine, KyrBaseUnknown_var extensionLine,
                                                KyrBaseUnknown_var dimension, KyrDrwDimType type, double* position,
                                                KyrAnnDescription& description) = 0;
    virtual void GetGeneratedDimensionStatus(KyrBaseUnknown_var dimension, KyrDrwDimStatus* status,
                                             KyrAnnDescription& description) = 0;
    // Prepares a generated dimension in the plane of the view (through the inverse of the transformation when one
    // is given): the presentation context, the feature, the generated-dimension description, the flag (which it may
    // change), the dimension type, 0, the value text, the second object of the generated-dimension information and
    // the transformation. None is prepared by default.
    virtual HRESULT PrepareGeneratedDimension(KyrBaseUnknown* /*context*/, KyrBaseUnknown* /*feature*/,
                                              KyrBaseUnknown* /*description*/, int& /*flag*/, KyrDrwDimType /*type*/,
                                              int /*zero*/, const KyrUnicodeString& /*valueText*/,
                                              KyrBaseUnknown* /*object*/, KyrMathTransformation* /*transformation*/) {
        return E_NOTIMPL;
    }
    // A new 2D description of the generated dimension in the view, owned by the caller, its dimension line through
    // the location point when one is given; null when none is built (by default).
    virtual KyrAnnDescription* BuildGeneratedDimDescription(KyrBaseUnknown* /*description*/, int /*flag*/,
                                                            KyrDrwDimType /*type*/, const KyrMathPoint2D* /*location*/,
                                                            KyrMathTransformation* /*transformation*/) {
        return nullptr;
    }
};
typedef KyrSmartPtr<KyrIAnnViewLegacyServices> KyrIAnnViewLegacyServices_var;
