/*
 * Gives a constraint feature the answers a dimension representation needs: its view, support
 * plane, annotation parents and frozen state. The view comes from the feature's ancestors, and
 * both the plane and the parents depend on it. The measuring mode decides whether a direction is
 * passed on and whether associativity may be written back to the constraint.
 */
#include "KyrDrwCstDimRep.h"

#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnExpert.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrDimDefinition.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDrwCstDimRep");

KyrImplementExtension(KyrDrwCstDimRep, DataExtension, KyrDrwDimRepAdapter, "ConstraintDRW", "ConstraintDYS");

// Looks two levels up: the father is taken when it is a view, else the grandfather. Null means
// that neither is one, and callers have to test for it.
KyrISpecObject_var KyrDrwCstDimRep::GetConstraintView() {
    KyrISpecObject_var constraint(GetImpl());
    if (!constraint) return nullptr;
    KyrISpecObject_var father = KyrAdopt(constraint->GetFather());
    if (!father) return nullptr;
    if (KyrIView_var(father.get())) return father;
    KyrISpecObject_var grandfather = KyrAdopt(father->GetFather());
    if (grandfather && KyrIView_var(grandfather.get())) return grandfather;
    return nullptr;
}

HRESULT KyrDrwCstDimRep::GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) {
    linkable = KyrILinkableObject_var(GetImpl());
    // Success is reported even when the feature is not linkable; the output is then null.
    return S_OK;
}

HRESULT KyrDrwCstDimRep::GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                                       const KyrAnnConfiguration& configuration) {
    KyrISpecObject_var view = GetConstraintView();
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrDimDefinition definition;
    definition.type = _type;
    // The direction counts in measuring mode 4 alone; in other modes, or without one, (0, 0) is
    // passed.
    double direction[2] = {0.0, 0.0};
    if (_measuringMode == 4 && _direction) {
        direction[0] = _direction[0];
        direction[1] = _direction[1];
    }
    KyrMathPoint2D old[7];
    description.GetOldPoints(old);
    // The seven old points are flattened into x, y pairs: point i fills places 2i and 2i+1, so
    // point 3 goes to 6 and 7.
    double points[14] = {};
    for (int i = 0; i < 7; ++i) {
        points[2 * i] = old[i].GetX();
        points[2 * i + 1] = old[i].GetY();
    }
    return KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(GetImpl(), view.get(), &definition, _measuringMode,
                                                                _oldValue, count, parents, configuration, direction,
                                                                points);
}

HRESULT KyrDrwCstDimRep::GetSupportPlane(KyrMathPlane& plane) {
    KyrISpecObject_var view = GetConstraintView();
    // Without a view the caller's plane is left untouched.
    if (!view) return E_FAIL;
    KyrMathPlane found;
    KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(view.get()), found);
    plane = found;
    return S_OK;
}

// Computes nothing itself: it reports whether the move data has been set beforehand.
HRESULT KyrDrwCstDimRep::ComputeMoveData() {
    return KyrCheckBool(_moveDataSet, "") ? S_OK : E_UNEXPECTED;
}

HRESULT KyrDrwCstDimRep::AdjustDescription(KyrAnnDescription&) {
    return S_OK;
}

// The dimension is frozen as soon as one expected parent has availability 4. Without a geometry
// handler it counts as not frozen.
bool KyrDrwCstDimRep::IsAFrozenDim() {
    KyrIAnnDimConstraintGeomHandler_var handler(GetImpl());
    if (!KyrCheckPointer(handler.get(), KYR_CHECK_NULL_HANDLER)) return false;
    KyrBaseUnknown_var elements[3] = {KyrAdopt(handler->GetConstrainedElement(1)),
                                      KyrAdopt(handler->GetConstrainedElement(2)),
                                      KyrAdopt(handler->GetConstrainedElement(3))};
    // The constraint type sets how many parents are tested: with 2 expected, the third element is
    // ignored even if it is there.
    const int expected = KyrDrwDimServices::GetExpectedNbParents(handler->GetConstraintType(), KyrDrwDimType(20));
    for (int i = 0; i < 3 && i < expected; ++i)
        if (KyrDrwDimServices::IsParentAvailable(elements[i]) == 4) return true;
    return false;
}

HRESULT KyrDrwCstDimRep::SetAssociativityPos(KyrDrwDimType type, KyrAnnExpert* expert) {
    // Accepted for type 1 in measuring mode 3 with an expert; otherwise nothing is written.
    if (type != 1 || !expert || _measuringMode != 3) return E_FAIL;
    if (!KyrIAnnDimConstraintGeomHandler_var(GetImpl())) return E_FAIL;
    KyrAnnAssociativity first, second;
    // The expert numbers its associativities from 1; both are stored on the constraint together.
    expert->GetAssociativity(1, first);
    expert->GetAssociativity(2, second);
    KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(first, second, GetImpl());
    return S_OK;
}
