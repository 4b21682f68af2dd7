// The legacy services of a view ("View", "DrwDetail", "ViewTlv"): bags of its items, constraints and dimensional
// constraints on its 2D geometry, points on its sketch's curves, the representations and descriptions of the
// dimensions it generates from 3D constraints, their regeneration and their generation status. No state: each
// operation reads the extended view.
#pragma once
#include "KyrIAnnViewLegacyServices.h"
#include "KyrMetaClass.h"

class KyrGenDimDescription;
class KyrIView;

class KyrEAnnViewLegacyServices : public KyrIAnnViewLegacyServices {
    KyrDeclareClass;

public:
    // A new bag of the view, the output its only holder; E_FAIL, the bag untouched, for no drafting view.
    HRESULT GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) override;
    // A constraint of the view's factory on the elements with the value, measured in mode 1 and constrained in
    // mode 2; null for another mode, a null first element or a view without factory.
    KyrBaseUnknown_var CreateConstraint(int constraintType, const KyrBaseUnknown_var& element1,
                                        const KyrBaseUnknown_var& element2, const KyrBaseUnknown_var& element3,
                                        double value, int mode) override;
    // A measured dimensional constraint of the support's factory on the elements the one to three selections
    // give (filled into elements), carrying their associativity; null for no or more than three selections.
    KyrIDimCst_var CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType, KyrBaseUnknown* support,
                                               const KyrListPtrKyrAnnSelection& selections,
                                               KyrAnnAssociativity* associativity, KyrBaseUnknown_var* elements,
                                               const KyrAnnDescription& description) override;
    KyrISpecObject_var CreatePointOnCurve(IDMCurve2D* curve, double parameter) override;
    // The representation and index of the 3D dimension among the maths the generating object shows in the
    // view's plane: math 0 alone, matched by its drafting extension's application dimension, for creation type
    // 6; otherwise the last math whose constraint is the dimension. The dimension becomes null when none is.
    void FindDimensionRepresentation(KyrBaseUnknown_var view, KyrBaseUnknown_var generatingObject,
                                     KyrBaseUnknown_var& dimension, int* index, int dimensionType, int creationType,
                                     KyrUnicodeString* identifier, KyrBaseUnknown_var secondSelection,
                                     KyrMathTransformation* transformation) override;
    KyrAnnDescription* CreateDescriptionFromRepresentation(KyrBaseUnknown* representation, int* index,
                                                           KyrDrwDimType type, const KyrMathPoint2D* position,
                                                           KyrMathTransformation* transformation) override;
    // The description of a generated dimension from its stored generation data and its 3D source; null when
    // none can be made.
    KyrAnnDescription* CreateGeneratedDimensionDescription(KyrDrwDimType type, KyrISpecObject_var dimension,
                                                           KyrBaseUnknown_var source, KyrBaseUnknown_var view,
                                                           double* position) override;
    // Recomputes the dimension from its 3D source: type (radius and diameter kinds only), extension-line
    // limits, points, value and legacy element, then connects it under its father for visualisation.
    HRESULT RegenerateDimension(const KyrIDrwDimDimension_var& dimension, const KyrBaseUnknown_var& source) override;
    // The description a build mode asks for: 15 and 17 from the dimension's own lines (15 moved to the
    // position), 25 from the generation data; other modes do nothing.
    HRESULT ComputeDimensionDescription(int mode, KyrBaseUnknown_var value, KyrBaseUnknown_var source,
                                        KyrBaseUnknown_var dimensionLine, KyrBaseUnknown_var extensionLine,
                                        KyrBaseUnknown_var dimension, KyrDrwDimType type, double* position,
                                        KyrAnnDescription& description) override;
    void GetGeneratedDimensionStatus(KyrBaseUnknown_var dimension, KyrDrwDimStatus* status,
                                     KyrAnnDescription& description) override;
    // The dimension context of a generated dimension in the view's plane (through the inverse of the
    // transformation when one is given) and its solution, filled by the feature when it shows dimensions; the
    // flag is left as given. S_OK.
    HRESULT PrepareGeneratedDimension(KyrBaseUnknown* context, KyrBaseUnknown* feature, KyrBaseUnknown* description,
                                      int& flag, KyrDrwDimType type, int zero, const KyrUnicodeString& valueText,
                                      KyrBaseUnknown* object, KyrMathTransformation* transformation) override;
    // The description of the generated-dimension description's math of index flag in the view, through the
    // location point when one is given; null when the description is no dimension representation.
    KyrAnnDescription* BuildGeneratedDimDescription(KyrBaseUnknown* description, int flag, KyrDrwDimType type,
                                                    const KyrMathPoint2D* location,
                                                    KyrMathTransformation* transformation) override;

private:
    HRESULT CheckRegeneratedType(const KyrIDrwDimDimension_var& dimension, KyrGenDimDescription* description,
                                 KyrDrwDimType type);
    KyrBaseUnknown_var GetVisualisationFather(KyrIDrwDimDimension* dimension, KyrIView* view);
    HRESULT ApplyDescriptionToDimension(const KyrIDrwDimDimension_var& dimension, KyrAnnDescription* description);
    HRESULT ConnectToFather(KyrBaseUnknown_var dimension, const KyrBaseUnknown_var& father);
};
