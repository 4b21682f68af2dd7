/*
 * Lets a dimension answer as the constraint behind it: calls are forwarded to the constraint,
 * which is looked up anew each time. Reads go to whatever constraint is found, while writes pass
 * only when it lives in the dimension's own feature container. Changing the mode does more than
 * forward: unless a 2D constraint can take the mode itself, a new constraint is built from the old
 * one's elements, the old one is deleted and the dimension is tied to the new one. A bracket
 * object around that switch restores subscriptions and the sketch edition on every return.
 */
#include "KyrDrwCstForDim.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "KyrI2DCircle.h"
#include "KyrI2DEllipse.h"
#include "KyrI2DWFFactory.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrDrwConnectorFactory.h"
#include "KyrFCstTypeTo2DCstType.h"
#include "KyrI2DConstraintFactory.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIConnector.h"
#include "KyrIDrivingDimServices.h"
#include "KyrIDrwConnector.h"
#include "LifeCycleObject.h"
#include "KyrAnnModelToolbox.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrI2DConstraint.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICstFactory.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrIEarlySpec.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISketchEditor.h"
#include "KyrISketchExternalReferences.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrPLine.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDrwCstForDim");

KyrImplementExtension(KyrDrwCstForDim, CacheExtension, KyrBaseUnknown, "DrwDimension");

// Null when the dimension has no holder, when the lookup fails, or when the holder is not a
// dimension constraint, as it may be a parameter. A missing dimension interface is a fatal error
// instead.
KyrIDimCst_var KyrDrwCstForDim::GetUnderlyingConstraint() {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!dimension) KyrFatalError("NULL_var != dim", kyrCheckSource, __LINE__);
    KyrBaseUnknown* holder = nullptr;
    const HRESULT found = dimension->GetConstraintOrParameter(holder);
    // Adopted before the status is tested, so that the reference is given back on the failing
    // paths too.
    KyrBaseUnknown_var taken = KyrAdopt(holder);
    if (FAILED(found) || !taken) return nullptr;
    return KyrIDimCst_var(taken.get());
}

bool KyrDrwCstForDim::IsInSameContainer(const KyrIDimCst_var& constraint) {
    KyrISpecObject_var own(GetImpl());
    KyrISpecObject_var other(constraint.get());
    if (!own || !other) return false;
    KyrBaseUnknown* ownContainer = own->GetFeatContainer();
    KyrBaseUnknown* otherContainer = other->GetFeatContainer();
    // Both containers are adopted before the comparison, so their references are released on every
    // result.
    KyrBaseUnknown_var ownHeld = KyrAdopt(ownContainer), otherHeld = KyrAdopt(otherContainer);
    // Compared through IsEqual and not by address; a missing container on either side counts as
    // different.
    return ownContainer && otherContainer && otherContainer->IsEqual(ownContainer);
}

KyrICst_var KyrDrwCstForDim::Cst() {
    return KyrICst_var(GetUnderlyingConstraint().get());
}

KyrICstInternal_var KyrDrwCstForDim::Internal() {
    return KyrICstInternal_var(GetUnderlyingConstraint().get());
}

// Null both when there is no constraint and when it belongs to another container.
KyrICst_var KyrDrwCstForDim::GuardedCst() {
    KyrIDimCst_var constraint = GetUnderlyingConstraint();
    return constraint && IsInSameContainer(constraint) ? KyrICst_var(constraint.get()) : nullptr;
}

// The gate for the writing calls: on null they do nothing, so a dimension cannot alter a
// constraint of another container.
KyrICstInternal_var KyrDrwCstForDim::GuardedInternal() {
    KyrIDimCst_var constraint = GetUnderlyingConstraint();
    return constraint && IsInSameContainer(constraint) ? KyrICstInternal_var(constraint.get()) : nullptr;
}

// KyrICst

void KyrDrwCstForDim::SetCstValueParameter(int index, KyrIPnxParm_var parameter) {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->SetValue(index, parameter);
}

// The same as SetCstValueParameter with index 1.
void KyrDrwCstForDim::SetCstParameter(KyrIPnxParm_var parameter) {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->SetValue(1, parameter);
}

// KyrICstInternal

KyrBaseUnknown_var KyrDrwCstForDim::GetRootBloc() {
    // Reading calls use the unguarded lookup, so they also answer for a constraint in another
    // container. Without one they return null or an empty list.
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetRootBloc() : nullptr;
}

void KyrDrwCstForDim::UnsetRootBloc() {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->UnsetRootBloc();
}

KyrListValKyrBaseUnknown_var KyrDrwCstForDim::GetBloc1() {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetBloc1() : KyrListValKyrBaseUnknown_var();
}

KyrListValKyrBaseUnknown_var KyrDrwCstForDim::GetBloc2() {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetBloc2() : KyrListValKyrBaseUnknown_var();
}

void KyrDrwCstForDim::GetBlocs(KyrListValKyrBaseUnknown_var& b1, KyrListValKyrBaseUnknown_var& b2,
                               KyrListValKyrBaseUnknown_var& b3) {
    if (KyrICstInternal_var internal = Internal()) internal->GetBlocs(b1, b2, b3);
}

KyrListValKyrBaseUnknown_var KyrDrwCstForDim::GetBloc(int index) {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetBloc(index) : KyrListValKyrBaseUnknown_var();
}

void KyrDrwCstForDim::SetBloc1(KyrBaseUnknown_var bloc) {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->SetBloc1(bloc);
    bloc = nullptr;
}

void KyrDrwCstForDim::SetBloc2(KyrBaseUnknown_var bloc) {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->SetBloc2(bloc);
    bloc = nullptr;
}

KyrBaseUnknown_var KyrDrwCstForDim::GetCstObjectType() {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetCstObjectType() : nullptr;
}

KyrIPnxParm_var KyrDrwCstForDim::GetCstAttr(const KyrUnicodeString& name) {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetCstAttr(name) : nullptr;
}

KyrIPnxParm_var KyrDrwCstForDim::GetValue(int index) {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetValue(index) : nullptr;
}

KyrRawColldouble KyrDrwCstForDim::GetRealValues() {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->GetRealValues() : KyrRawColldouble();
}

double KyrDrwCstForDim::ReadDistance(int index) {
    KyrICstInternal_var internal = Internal();
    // -1.0 stands for no constraint found, here and in ReadAngle, so it must not be used as a
    // measure.
    return internal ? internal->ReadDistance(index) : -1.0;
}

double KyrDrwCstForDim::ReadAngle(int index) {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->ReadAngle(index) : -1.0;
}

HRESULT KyrDrwCstForDim::UpdateDYSConstraint() {
    KyrICstInternal_var internal = GuardedInternal();
    // Having no constraint that may be written is no failure: S_OK tells the caller there was
    // nothing to update.
    return internal ? internal->UpdateDYSConstraint() : S_OK;
}

HRESULT KyrDrwCstForDim::UpdateDYSActivity() {
    KyrICstInternal_var internal = GuardedInternal();
    return internal ? internal->UpdateDYSActivity() : S_OK;
}

void KyrDrwCstForDim::SetQuickMode(int mode) {
    if (KyrICstInternal_var internal = GuardedInternal()) internal->SetQuickMode(mode);
}

KyrListValKyrBaseUnknown_var KyrDrwCstForDim::ListElements() {
    KyrICstInternal_var internal = Internal();
    return internal ? internal->ListElements() : KyrListValKyrBaseUnknown_var();
}

// The mode switch.

namespace {
// Whether the component is of that late type (or of a class of that name).
bool IsOfLateType(KyrBaseUnknown* component, const char* lateType) {
    // Asked of the implementation object behind the interface: its exact late type first, then its
    // class and base classes. The component must not be null, which the callers test beforehand.
    KyrBaseUnknown* impl = component->GetImpl();
    const char* own = impl->GetLateType();
    return (own && std::strcmp(own, lateType) == 0) || impl->IsAKindOf(lateType);
}

// Deletes a feature, or takes a connector that is none out of its view.
void Delete(KyrBaseUnknown* object) {
    // Null is accepted, so callers can pass slots that were not filled.
    if (!object) return;
    if (KyrISpecObject_var{object})
        KyrAnnModelToolbox::DeleteSpec(object);
    else if (LifeCycleObject_var life{object})
        life->remove(0);
}

// Elements 1 and 2 that are drafting connectors are replaced by duplicates of them (kept in duplicates).
void DuplicateConnectors(KyrBaseUnknown_var (&e)[3], KyrBaseUnknown_var (&duplicates)[2]) {
    // The third element is left as it is.
    for (int i = 0; i < 2; ++i) {
        // Two interfaces are needed: the drafting one selects the element, the general one is what
        // gets duplicated.
        KyrIConnector_var connector(KyrIDrwConnector_var(e[i].get()) ? e[i].get() : nullptr);
        if (!connector) continue;
        // When duplication fails, the original stays in e and its duplicate slot stays null.
        // DrivingConversion relies on that null to keep the original alive.
        if (SUCCEEDED(KyrDrwConnectorFactory::DuplicateDrwConnector(connector.get(), duplicates[i], nullptr)) &&
            duplicates[i])
            e[i] = duplicates[i];
    }
}

// The duplicates of a conversion that made nothing, which would otherwise stay in the view.
void DropDuplicates(KyrBaseUnknown_var (&duplicates)[2]) {
    for (KyrBaseUnknown_var& duplicate : duplicates) {
        Delete(duplicate.get());
        // Nulled so that a second call finds nothing left to delete.
        duplicate = nullptr;
    }
}
}  // namespace

// Restores what the switch changed on every way out: the early object's subscriptions when no new constraint
// was made, then the sketch's external references, its evaluation and the edition the switch opened.
class KyrDrwCstForDim::SwitchBracket {
public:
    ~SwitchBracket() {
        // After a replacement TieToNewConstraint has already subscribed again, so this covers the
        // ways out that kept the old constraint.
        if (subscriber && wasSubscribed && !replaced) subscriber->Subscribe();
        if (!sketch) return;
        if (KyrISketchExternalReferences_var references{view.get()}) references->RefreshExternalReferences();
        // Solved before the edition ends, so that the result belongs to the edition.
        sketch->Solve();
        // An edition that was already open before the switch stays open.
        if (opened) sketch->EndEdition(0);
    }
    KyrISketchEditor_var sketch;
    KyrBaseUnknown_var view;
    bool opened = false;
    KyrIDrwSubscriber_var subscriber;
    bool wasSubscribed = false;
    bool replaced = false;
};

// Switches between measured and driving. Nothing happens without a constraint, when the mode is
// already set, or when the constraint lives in another container. Measured is handled here by
// building a new constraint; for another mode a 2D constraint takes it directly and the rest go to
// DrivingConversion.
void KyrDrwCstForDim::SetCstMode(KyrUnicodeString mode) {
    KyrIDimCst_var old = GetUnderlyingConstraint();
    KyrICst_var oldCst(old.get());
    if (!oldCst || oldCst->GetCstMode() == mode || !IsInSameContainer(old)) return;

    // All interfaces the switch needs are obtained before anything is changed, so these early
    // returns leave dimension and sketch as they were.
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIView_var view(KyrDrwDimServices::GetView(dimension).get());
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISketchEditor_var sketch(view.get());
    if (!KyrCheckPointer(sketch.get(), KYR_CHECK_NULL_HANDLER)) return;

    // From here on each return runs the bracket's destructor, which undoes the edition and
    // subscription changes recorded in it.
    SwitchBracket bracket;
    bracket.sketch = sketch;
    bracket.view = KyrBaseUnknown_var(view.get());
    // An edition is opened just when state 0 is reported, and the bracket remembers that it has to
    // close it.
    if (sketch->GetEditionState() == 0) {
        sketch->BeginEdition();
        bracket.opened = true;
    }
    bracket.subscriber = KyrIDrwSubscriber_var(KyrDrwDimServices::GetDimensionEarly(GetImpl()).get());
    if (bracket.subscriber && bracket.subscriber->IsSubscribed()) {
        // Recorded before unsubscribing, because afterwards the earlier state could no longer be
        // asked for.
        bracket.wasSubscribed = true;
        bracket.subscriber->Unsubscribe();
    }

    const bool is2D = KyrI2DConstraint_var(old.get()) != nullptr;
    if (KyrDrwDimServices::DimensionInASystem(dimension) && mode == KyrCstVal_Mode_Constrained) {
        // Measuring mode 4 is replaced by the pair (3, 3); other measuring modes are kept.
        int measuring = 0, representation = 0;
        if (SUCCEEDED(model->GetMeasuringRepresentationModes(measuring, representation)) && measuring == 4)
            model->SetMeasuringRepresentationModes(3, 3);
    }

    // The associativity is read now because the old constraint is deleted later. Type 2 has two
    // sets and the other types one; TieToNewConstraint makes the same distinction when writing, so
    // the two must stay in step.
    const int type = oldCst->GetCstType();
    KyrISpecObject_var oldFeature(old.get());
    KyrAnnAssociativity first, second;
    if (type == 2)
        KyrDrwDimServices::GetCstAssocDataForDistanceDim(oldFeature, first, second);
    else
        KyrDrwDimServices::GetCstAssocData(oldFeature, first);

    // A 2D constraint keeps its identity and just changes mode; another kind has to be rebuilt.
    if (!(mode == KyrCstVal_Mode_Measured)) {
        if (is2D)
            oldCst->SetCstMode(mode);
        else
            DrivingConversion(old, type, first, second, sketch, view.get(), feature, bracket);
        return;
    }

    // The measured conversion: a new measured constraint on the old one's elements, with the direction reference
    // turned into the Direction attribute when it is an axis of the view.
    KyrICstFactory_var factory(view.get());
    if (!factory) return;
    // Elements, sector and attributes are read while the old constraint still exists.
    KyrBaseUnknown_var e[3] = {oldCst->GetCstElement(1), oldCst->GetCstElement(2), oldCst->GetCstElement(3)};
    const int sector = oldCst->GetAngleSector();
    KyrUnicodeString direction = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction));
    const KyrUnicodeString side = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side));
    const KyrUnicodeString orientation = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation));
    KyrBaseUnknown_var reference;
    // The direction reference sits in slot 3 for type 2 and in slot 2 for type 6. As reference
    // starts null, the swap also empties the slot: with type 6, (a, axis, null) becomes (a, null,
    // null), and the reference is not passed as a measured element.
    if (type == 2) std::swap(reference, e[2]);
    if (type == 6) std::swap(reference, e[1]);
    // An axis of the view is expressed by the attribute alone; nulling the reference keeps it from
    // being added again below.
    if (reference && IsOfLateType(reference.get(), "2DAxis_HDirection")) {
        direction = KyrUnicodeString(KyrCstVal_Direction_1);
        reference = nullptr;
    } else if (reference && IsOfLateType(reference.get(), "2DAxis_VDirection")) {
        direction = KyrUnicodeString(KyrCstVal_Direction_2);
        reference = nullptr;
    }
    // A hybrid constraint's connectors are not shared with the new one: it holds duplicates.
    KyrBaseUnknown_var duplicates[2];
    if (KyrI2DHybConstraint_var(old.get())) DuplicateConnectors(e, duplicates);
    // The new constraint is made before the old one is deleted, so that a refusing factory leaves the dimension
    // its constraint.
    KyrBaseUnknown_var made = CreateFromElements(factory, type, e, KyrCstVal_Mode_Measured, 0.0);
    KyrICst_var madeCst(made.get());
    KyrICstInternal_var madeInternal(made.get());
    KyrIDimCst_var madeDimCst(made.get());
    // A constraint lacking one of the three interfaces cannot replace the old one, so it is
    // deleted and the old one stays in use.
    if (!madeCst || !madeInternal || !madeDimCst) {
        if (made) KyrAnnModelToolbox::DeleteSpec(made.get());
        DropDuplicates(duplicates);
        return;
    }
    madeCst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation), orientation, 1);
    madeCst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), side, 1);
    madeCst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction), direction, 1);
    madeCst->SetAngleSector(sector);
    // A reference that is no view axis is appended behind the listed elements: with 1 listed it
    // becomes element 2. With 3 listed there is no free place and it is left out.
    if (reference) {
        const int n = madeInternal->ListElements().Size();
        if (n < 3) madeCst->SetCstElement(n + 1, reference.get());
    }
    KyrAnnModelToolbox::DeleteSpec(old.get());
    TieToNewConstraint(made, type, first, second, feature, bracket);
}

// The highest filled slot decides the call, and a gap below it is passed as null: (a, null, c)
// keeps c as the third element.
KyrBaseUnknown_var KyrDrwCstForDim::CreateFromElements(const KyrICstFactory_var& factory, int type,
                                                       const KyrBaseUnknown_var (&e)[3], const KyrUnicodeString& mode,
                                                       double value) {
    if (e[2]) return factory->CreateConstraint(type, e[0].get(), e[1].get(), e[2].get(), mode, value);
    if (e[1]) return factory->CreateConstraint(type, e[0].get(), e[1].get(), nullptr, mode, value);
    return factory->CreateConstraint(type, e[0].get(), nullptr, nullptr, mode, value);
}

// Last step of both conversions: moves the saved associativity to the new constraint, points the
// dimension at it and updates the feature. It must follow a successful creation, as it marks the
// old constraint as replaced.
void KyrDrwCstForDim::TieToNewConstraint(const KyrBaseUnknown_var& made, int type, const KyrAnnAssociativity& first,
                                         const KyrAnnAssociativity& second, const KyrISpecObject_var& feature,
                                         SwitchBracket& bracket) {
    if (type == 2)
        KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(first, second, made.get());
    else
        KyrDrwDimExpertToolbox::PutAssoDataToCst(first, made.get());
    // The dimension is tied to the new constraint, through its geometry connection when it is one.
    if (KyrIAnnDimensionModel_var attributes{GetImpl()}) attributes->SetConstraint(made.get());
    if (KyrIAnnGeometryConnection_var connection{made.get()})
        KyrDrwDimLocalServices::AssociateDimToGeometryConnection(GetImpl(), connection.get());
    // Tells the bracket not to subscribe a second time, since that is done right here before the
    // update.
    bracket.replaced = true;
    if (bracket.subscriber && bracket.wasSubscribed) bracket.subscriber->Subscribe();
    feature->Update();
}

// Rebuilds a constraint that is not 2D as a driving one. Its elements choose the kind: 2D geometry
// alone gives a 2D constraint, geometry paired with a drafting connector a hybrid one, and another
// mix leaves things as they are. The old constraint is deleted after the new one is complete, so a
// return before that leaves the dimension its constraint.
void KyrDrwCstForDim::DrivingConversion(const KyrIDimCst_var& old, int type, const KyrAnnAssociativity& first,
                                        const KyrAnnAssociativity& second, const KyrISketchEditor_var& sketch,
                                        KyrBaseUnknown* view, const KyrISpecObject_var& feature,
                                        SwitchBracket& bracket) {
    KyrICst_var oldCst(old.get());
    KyrIDrivingDimServices_var services(GetImpl());
    if (!KyrCheckPointer(services.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIAnnDimConstraintGeomHandler_var handler(old.get());
    double value = services->GetValueFactor(handler) * services->GetDrivingValue();
    // Angles go from radians to degrees, the unit ComputeAngleSector compares in: with a factor of
    // 1, pi/2 becomes 90.
    if (type == 7) value *= KyrRadianToDegree;
    // An infinite or undefined value stops the conversion before anything is created.
    if (!std::isfinite(value)) return;
    KyrBaseUnknown_var e[3] = {oldCst->GetCstElement(1), oldCst->GetCstElement(2), oldCst->GetCstElement(3)};
    int sector = oldCst->GetAngleSector();
    const KyrUnicodeString direction = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction));
    const KyrUnicodeString side = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side));
    const KyrUnicodeString orientation = oldCst->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation));

    // The elements as read: how many, how many are 2D geometry (a point on a curve counts again), and whether
    // 2D geometry is paired with a drafting connector.
    int elements = 0, geometries = 0;
    for (const KyrBaseUnknown_var& each : e) {
        if (!each) continue;
        ++elements;
        if (KyrI2DWFGeometry_var(each.get())) ++geometries;
        if (KyrI2DPointOnCurve_var(each.get())) ++geometries;
    }
    // Kept apart from e, whose slots are later overwritten with duplicates; the originals are
    // needed at the end to be deleted.
    KyrIDrwConnector_var c1(e[0].get()), c2(e[1].get());
    auto isGeometry = [](const KyrBaseUnknown_var& each) {
        return KyrI2DWFGeometry_var(each.get()) || KyrI2DPointOnCurve_var(each.get());
    };
    // The geometry and the connector must be in the first two slots, one in each; the third is not
    // looked at.
    const bool mixed = (isGeometry(e[0]) && c2) || (isGeometry(e[1]) && c1);

    // The status is kept because SUCCEEDED also accepts S_FALSE, which asks for a rebuild of the
    // dimension at the very end.
    const HRESULT driven = services->GetDrivenElements(handler, e[0], e[1], e[2]);
    // A driven circle or ellipse is held at the anchor of its extension line.
    KyrBaseUnknown_var points[2];
    if (SUCCEEDED(driven)) {
        KyrIDrwDimExtensionLine_var lines = KyrIDrwDimDimension_var(GetImpl())->GetExtensionLine();
        KyrI2DWFFactory_var points2D(view);
        for (int i = 0; i < 2 && lines && points2D; ++i) {
            // Element i takes anchor i of the extension line. For other elements the point stays
            // null, and SetCurveParameters then skips them.
            if (!KyrI2DCircle_var(e[i].get()) && !KyrI2DEllipse_var(e[i].get())) continue;
            double anchors[2][2] = {{0, 0}, {0, 0}};
            lines->GetPoints(anchors[0], anchors[1], nullptr);
            points2D->CreatePoint(KyrMathPoint2D(anchors[i][0], anchors[i][1]), points[i]);
        }
    }
    const bool horizontal = direction == KyrUnicodeString(KyrCstVal_Direction_1);
    const bool vertical = direction == KyrUnicodeString(KyrCstVal_Direction_2);
    KyrBaseUnknown_var axes[2];
    // The sketch axes are fetched just for the two axis directions: the first belongs to
    // Direction_1, the second to Direction_2. With another direction the axis stays null.
    if (horizontal || vertical) sketch->GetAxisElements(axes[0], axes[1]);
    KyrBaseUnknown_var axis = horizontal ? axes[0] : vertical ? axes[1] : nullptr;

    KyrBaseUnknown_var made;
    KyrBaseUnknown_var duplicates[2];
    if (elements == geometries) {
        // 2D geometry only: a 2D constraint of the view's sketch.
        KyrI2DConstraintFactory_var factory(view);
        if (!factory) return;
        // With the sketch origin as an element, the attempt with an axis is skipped and the
        // constraint is made without one.
        const bool onOrigin =
            (e[0] && IsOfLateType(e[0].get(), "2DAxis_Origin")) || (e[1] && IsOfLateType(e[1].get(), "2DAxis_Origin"));
        const int type2D = KyrFCstTypeTo2DCstType(type);
        if (!onOrigin)
            made = factory->CreateConstraint(e[0].get(), nullptr, e[1].get(), nullptr, e[2].get(), nullptr, axis.get(),
                                             type2D, 0, 1);
        // Also the second try when the factory refused the call with the axis.
        if (!made)
            made = factory->CreateConstraint(e[0].get(), nullptr, e[1].get(), nullptr, e[2].get(), nullptr, nullptr,
                                             type2D, 0, 1);
        KyrICst_var madeCst(made.get());
        KyrICstInternal_var madeInternal(made.get());
        // Nothing else has been changed yet, so removing the unusable constraint is enough.
        if (!madeCst || !madeInternal) {
            if (made) KyrAnnModelToolbox::DeleteSpec(made.get());
            return;
        }
        // The slot after the filled ones among the first two: with both present k is 2 and the
        // axis goes to element 3, provided fewer than three are listed.
        const int k = (e[0] ? 1 : 0) + (e[1] ? 1 : 0);
        if (madeInternal->ListElements().Size() < 3) madeCst->SetCstElement(k + 1, axis.get());
        // The old sector may not suit the driving value, so it is worked out again. It stays as
        // read if no sector matches.
        if (type == 7) {
            int dimensionSector = -1;
            KyrIDrwDimDimension_var(GetImpl())->GetAngleSector(dimensionSector);
            ComputeAngleSector(sector, value, e[0].get(), e[1].get(), dimensionSector);
        }
        SetDrivingAttributes(madeCst, sector, orientation, side, direction, value);
    } else if (mixed) {
        // 2D geometry and drafting connectors: a hybrid constraint on duplicates of the connectors.
        DuplicateConnectors(e, duplicates);
        // Used on each failing way out below, because the duplicates already exist in the view by
        // then.
        auto dropDuplicates = [&] { DropDuplicates(duplicates); };
        KyrICstFactory_var factory(view);
        if (!factory) return dropDuplicates();
        made = CreateFromElements(factory, type, e, KyrCstVal_Mode_Constrained, value);
        KyrICst_var madeCst(made.get());
        KyrICstInternal_var madeInternal(made.get());
        KyrI2DHybConstraint_var hybrid(made.get());
        if (!madeCst || !madeInternal || !hybrid) {
            if (made) KyrAnnModelToolbox::DeleteSpec(made.get());
            return dropDuplicates();
        }
        // The hybrid constraint reports up to three groups of geometry for its elements. These
        // lists are numbered from 1, so g[0][1] is the first entry of the first group.
        KyrListValKyrBaseUnknown_var g[3];
        const bool geometry = SUCCEEDED(hybrid->GetHybridGeometries(g[0], g[1], g[2]));
        if (axis && geometry) {
            // The axis is added as a further element when no line or segment is among the geometry
            // and a place is free.
            bool straight = false;
            for (const KyrListValKyrBaseUnknown_var& list : g)
                for (int i = 1; i <= list.Size(); ++i)
                    if (IDMLine2D_var(list[i].get()) || dynamic_cast<KyrPLine*>(list[i].get())) straight = true;
            const int n = madeInternal->ListElements().Size();
            if (!straight && n < 3) madeCst->SetCstElement(n + 1, axis.get());
        }
        // The angle is measured between the first geometry of groups one and two; if either is
        // empty the old sector is kept.
        if (type == 7 && geometry && g[0].Size() > 0 && g[1].Size() > 0) {
            int dimensionSector = -1;
            KyrIDrwDimDimension_var(GetImpl())->GetAngleSector(dimensionSector);
            ComputeAngleSector(sector, value, g[0][1].get(), g[1][1].get(), dimensionSector);
        }
        SetDrivingAttributes(madeCst, sector, orientation, side, direction, value);
        SetCurveParameters(madeCst, e[0].get(), e[1].get(), points[0].get(), points[1].get());
        // Comes after the attributes, value and curve parameters have been set. On failure the new
        // constraint and the duplicates are removed while the old constraint is still intact.
        if (FAILED(hybrid->AddConstraint())) {
            KyrAnnModelToolbox::DeleteSpec(made.get());
            return dropDuplicates();
        }
    } else {
        return;
    }

    // The new constraint is complete in both branches, and there is no failing return after this
    // point.
    KyrAnnModelToolbox::DeleteSpec(old.get());
    // The connectors the new constraint holds duplicates of.
    if (mixed) {
        // An original is deleted just where a duplicate took its place; without one the new
        // constraint uses the original itself.
        if (c1 && duplicates[0]) Delete(c1.get());
        if (c2 && duplicates[1]) Delete(c2.get());
    }
    TieToNewConstraint(made, type, first, second, feature, bracket);
    // S_FALSE is a success code, so it has to be compared for directly.
    if (driven == S_FALSE)
        if (KyrIDrwDimDimensionMdl_var model{GetImpl()}) model->Build(15);
}

// Stores where on each curve its point lies, as the curve's parameter. An element that is no
// curve, or has no point or no readable coordinates, is skipped without failing the call, so S_OK
// does not mean that a parameter was written.
HRESULT KyrDrwCstForDim::SetCurveParameters(const KyrICst_var& made, KyrBaseUnknown* first, KyrBaseUnknown* second,
                                            KyrBaseUnknown* firstPoint, KyrBaseUnknown* secondPoint) {
    if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const struct {
        KyrBaseUnknown *element, *point;
        const char* attribute;
    } curves[] = {{first, firstPoint, KyrCstAttr_Crv1Param}, {second, secondPoint, KyrCstAttr_Crv2Param}};
    for (const auto& curve : curves) {
        IDMCurve2D_var asCurve(curve.element);
        IDMPoint2D_var point(curve.point);
        KyrMathPoint2D at;
        double parameter = 0.0;
        if (!asCurve || !point || FAILED(point->GetCoordinates(at))) continue;
        // The attribute is written only when the curve could give a parameter for the point, so a
        // failed projection does not store 0.
        if (SUCCEEDED(asCurve->GetParamOnCurve(at, parameter, 1, 0, 0)))
            made->SetCstRealAttribute(KyrUnicodeString(curve.attribute), parameter, 0);
    }
    return S_OK;
}

// Shared by the 2D and the hybrid branch. The value is written last, once sector, orientation,
// side and direction are in place; made must not be null.
void KyrDrwCstForDim::SetDrivingAttributes(const KyrICst_var& made, int sector, const KyrUnicodeString& orientation,
                                           const KyrUnicodeString& side, const KyrUnicodeString& direction,
                                           double value) {
    made->SetAngleSector(sector);
    made->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation), orientation, 0);
    made->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), side, 0);
    made->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction), direction, 0);
    made->SetAngleSector(sector);
    made->SetCstValue(1, value);
}

// The angle sector.

namespace {
// Gives a unit vector in the sketch plane. Anything that is neither a line nor a segment, and a
// line whose direction cannot be read, counts as pointing along x.
KyrMathVector ElementDirection(KyrBaseUnknown* element) {
    KyrMathVector direction(1, 0, 0);
    if (IDMLine2D_var line{element}) {
        KyrMathDirection2D d;
        if (SUCCEEDED(line->GetDirection(d))) direction = KyrMathVector(d.GetX(), d.GetY(), 0);
    } else if (auto* segment = dynamic_cast<KyrPLine*>(element)) {
        KyrSurParam start, end;
        segment->GetStartPoint(start);
        segment->GetEndPoint(end);
        // The segment's direction is its end minus its start in u and v, so it depends on the
        // order of its end points.
        direction = KyrMathVector(end.GetU() - start.GetU(), end.GetV() - start.GetV(), 0);
    }
    const double square = direction.GetX() * direction.GetX() + direction.GetY() * direction.GetY();
    // A unit vector is returned unchanged, without rounding from a root and a division.
    if (square == 1.0) return direction;
    // A segment of zero length has no direction; x is used, which also avoids dividing by zero.
    if (square == 0.0) return KyrMathVector(1, 0, 0);
    // For example (3, 4) has the square 25 and the norm 5, and gives (0.6, 0.8).
    const double norm = std::sqrt(square);
    return KyrMathVector(direction.GetX() / norm, direction.GetY() / norm, 0);
}
}  // namespace

// Finds which of the four sectors between two elements measures the given value in degrees. With
// 60 between the directions, 60 gives sector 1, 240 gives 2, 120 gives 3 and 300 gives 4. The
// sector passed in is kept when nothing matches.
HRESULT KyrDrwCstForDim::ComputeAngleSector(int& sector, double value, KyrBaseUnknown* first, KyrBaseUnknown* second,
                                            int dimensionSector) {
    // A sector above 4 or a missing element is refused and the sector stays as it was.
    if (sector > 4 || !first || !second) return E_INVALIDARG;
    const KyrMathVector d1 = ElementDirection(first), d2 = ElementDirection(second);
    // Measured about the z axis; the sign is dropped, so the order of the two elements does not
    // make the angle negative.
    const double a = std::fabs(d1.GetAngleTo(d2, KyrMathVector(0, 0, 1)) * KyrRadianToDegree);
    const double t = KyrDibTolerances::GetTolerance(1);
    auto near = [&](double x) { return t > std::fabs(value - x); };
    // At a right angle the value alone is ambiguous: 90 fits both a and 180 - a, which mean
    // sectors 1 and 3. The dimension's own sector then decides.
    const bool perpendicular = t > std::fabs(90.0 - a) || t > std::fabs(270.0 - a);
    // The callers' start value of -1 becomes a very large unsigned number that is in neither set,
    // so the plain sector is taken.
    const unsigned s = static_cast<unsigned>(dimensionSector);
    const bool inP = s == 1 || s == 3 || s == 4 || s == 6;
    const bool inQ = s == 0 || s == 2 || s == 5 || s == 7;
    // The first match wins, so the order matters. With a at 90 and value 90, a dimension sector of
    // 1, 3, 4 or 6 gives 3 and another gives 1; value 270 gives 4 or 2 in the same way.
    if (near(a))
        sector = perpendicular && inP ? 3 : 1;
    else if (near(a + 180.0))
        sector = perpendicular && inP ? 4 : 2;
    else if (near(180.0 - a))
        sector = 3;
    else if (near(360.0 - a))
        sector = perpendicular && inQ ? 2 : 4;
    else if (near(a - 360.0))
        sector = 1;
    else if (near(a - 180.0))
        sector = 2;
    else if (near(520.0 - a))
        sector = 3;
    // Also returned when no test matched, so success does not tell that the sector was changed.
    return S_OK;
}
