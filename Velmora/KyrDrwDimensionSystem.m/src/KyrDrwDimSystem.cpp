/*
 * Keeps the members of a dimension system: admits dimensions, creates new ones from a picked
 * element, moves them between their former owner's list and the system's, and hands layout to the
 * line-up interface. CreateSystemDimensions is the main path: it checks admission, then either
 * takes over an existing dimension or builds one in CreateFromElement, and both ways end in
 * AddDimension, which moves the feature into the member list. The line-up is told afterwards. The
 * member list is read from the system's attributes on each call, so no copy of it has to be kept
 * in step.
 */
#include "KyrDrwDimSystem.h"

#include <cmath>

#include "KyrAnnDimFactory.h"
#include "KyrAnnModelToolbox.h"
#include "KyrCntrUtilities.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimFactory.h"
#include "KyrDrwDimSystemChecker.h"
#include "KyrDrwDimSystemLists.h"
#include "KyrDrwSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystem");

KyrImplementClass(KyrDrwDimSystem, CacheExtension, KyrBaseUnknown, DrwDimSystem);

namespace {
// Used twice: to admit the first member, and to decide whether a later dimension takes over the
// system's direction.
bool StartsASystem(int type) {
    return type == 0 || type == 1 || type == 4;
}

// Reports and yields the code in one expression, so callers can return it directly. The line is
// passed in so that the report points at the caller.
HRESULT NullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return E_UNEXPECTED;
}

HRESULT FalseCheck(const char* detail, int line) {
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, detail, kyrCheckSource, line);
    return E_UNEXPECTED;
}

// Whether the definition lists exactly two dimensioned elements.
bool HoldsTwoElements(const KyrDimensionDefinition& definition) {
    // Indices start at 0: index 1 must answer and index 2 must not. One element fails the first
    // test, three fail the second.
    KyrBaseUnknown_var element;
    KyrMathPoint2D point;
    int info = 0;
    return SUCCEEDED(definition.GetDimElement(1, element, point, info)) &&
           FAILED(definition.GetDimElement(2, element, point, info));
}
}  // namespace

// The element is either an existing dimension, for which position is optional, or something to be
// dimensioned, which needs a position and a system that already has a member. On success *created
// carries a reference the caller must release.
HRESULT KyrDrwDimSystem::CreateSystemDimensions(KyrBaseUnknown* element, KyrBaseUnknown** created,
                                                const KyrMathPoint2D* position, bool flag, int associativity) {
    // *created must arrive null, since it is overwritten without releasing what it held.
    if (!created || *created || !element) return E_INVALIDARG;
    HRESULT status = E_FAIL;
    KyrBaseUnknown* self = GetImpl();
    // The interfaces and the context are obtained before anything is changed, so a missing one
    // leaves the system and the dimension as they were.
    KyrISpecAttrAccess_var access(self);
    if (!access) return NullHandler(__LINE__);
    KyrIDrwDimSystem_var system(self);
    if (!system) return NullHandler(__LINE__);
    KyrIDrwDimSystemMdl_var model(self);
    if (!model) return NullHandler(__LINE__);
    KyrIDrwDimLineUp_var lineUp(self);
    if (!lineUp) return NullHandler(__LINE__);
    KyrIAnnEltInContext_var inContext(self);
    if (!inContext) return NullHandler(__LINE__);
    KyrIAnn2DPresentationContext_var context;
    if (FAILED(inContext->GetPresentationContext(context)) || !context) return NullHandler(__LINE__);

    KyrISpecAttrKey* list = KyrDrwDimSystemLists::MemberKey();
    // A system that has not yet received a member may lack the list attribute; this counts as
    // empty.
    const int count = access->IsDefined(list) ? access->GetListSize(list) : 0;
    // A position that is not finite would be written into the new member.
    if (position && (!std::isfinite(position->GetX()) || !std::isfinite(position->GetY()))) return E_INVALIDARG;

    // Admission: a first member is an existing dimension of a type a system starts from; later ones pass the
    // checker of the system's type, whose refusal stands as the last error.
    KyrIDrwDimDimension_var dimension(element);
    if (count == 0) {
        if (!dimension || !StartsASystem(dimension->GetDimType())) return E_FAIL;
    } else {
        KyrDrwDimSystemChecker* checker =
            dimension ? KyrDrwSystemEngineServices::CreateDimensionChecker(system, dimension)
                      : KyrDrwSystemEngineServices::CreateElementChecker(system, element, position);
        if (!checker) return E_FAIL;
        const HRESULT checked = checker->Check();
        // Freed before its result is tested, so a refusal does not leak it.
        delete checker;
        if (FAILED(checked)) return checked;
    }

    KyrBaseUnknown_var member;
    int orientedType = 0;  // the measuring mode the new member was given (4: set back to 3 after creation)
    if (dimension) {
        // A later dimension of these types is turned to the system's direction before it joins. If
        // the system has no direction to give, the dimension keeps its own; if it does not accept
        // the direction, it is not added.
        if (count > 0 && StartsASystem(dimension->GetDimType())) {
            int measuring = 0, representation = 0;
            KyrBaseUnknown_var reference;
            double angle = 0.0;
            KyrIDrwDimDimensionMdl_var dimensionModel(dimension.get());
            if (!dimensionModel) return E_FAIL;
            if (SUCCEEDED(model->GetDirection(measuring, representation, reference, angle)) &&
                FAILED(dimensionModel->SetDirection(measuring, representation, reference, angle)))
                return E_FAIL;
        }
        // S_FALSE, for a dimension already in this system, counts as success here: the call then
        // returns S_OK and hands the dimension to the line-up again.
        const HRESULT added = AddDimension(dimension.get());
        if (SUCCEEDED(added)) {
            status = S_OK;
            member = KyrBaseUnknown_var(dimension.get());
        } else {
            status = added;
        }
    } else {
        if (count == 0 || !position) return E_FAIL;
        status = CreateFromElement(element, *position, associativity, context.get(), member, orientedType);
    }

    // A success code without a member skips this block, and *created stays null.
    if (SUCCEEDED(status) && member) {
        KyrIDrwDrwDimMdl_var deferral(member.get());
        if (!deferral) return NullHandler(__LINE__);
        deferral->RequestPointBuild();
        KyrIDrwDimDimension_var out(member.get());
        *created = out.get();
        // The handle drops its reference at the end of the block, so the caller's pointer needs
        // one of its own.
        if (*created) (*created)->AddRef();
        // The result of the line-up is not looked at: the dimension is already a member by now.
        lineUp->AddDimension(out.get(), flag ? 1 : 0);
    }
    return status;
}

// Builds a dimension from the system's reference to the element and adds it to the system. The
// system must already have a member, because the value placement is read from member 1. The model
// and attribute interfaces are used untested, as CreateSystemDimensions has already obtained both
// on this object.
HRESULT KyrDrwDimSystem::CreateFromElement(KyrBaseUnknown* element, const KyrMathPoint2D& position, int associativity,
                                           KyrIAnn2DPresentationContext* context, KyrBaseUnknown_var& member,
                                           int& orientedType) {
    KyrBaseUnknown* self = GetImpl();
    KyrIDrwDimSystemMdl_var model(self);
    int kind = 20;
    if (FAILED(model->GetDimensionKind(kind))) return E_FAIL;
    KyrBaseUnknown_var reference;
    KyrMathPoint2D origin;
    // Yields the reference and its point, which become the first dimensioned element further down.
    const HRESULT referenced = model->GetSystemReference(reference, origin, &position, nullptr);
    if (FAILED(referenced)) return referenced;

    // The first dimensioned element: a generated item of a connector on generated geometry, else a copy of the
    // reference for the new member.
    KyrBaseUnknown_var first;
    KyrIDrwConnector_var connector(reference.get());
    int connectorType = -1;
    // Once this branch is taken there is no return to copying: if the connector has no generated
    // item, first stays empty and the creation fails.
    if (connector && SUCCEEDED(KyrCntrUtilities::GetCntrType(connector.get(), connectorType)) && connectorType == 3 &&
        (KyrIDrawItem_var(element) || associativity == 0)) {
        KyrListValKyrBaseUnknown_var items;
        if (SUCCEEDED(KyrCntrUtilities::GetGenItems(connector.get(), items, 0, 241)) && items.Size() > 0)
            first = items[1];
    } else if (reference) {
        DuplicateReference(reference.get(), context, first);
    }
    if (!first) return E_FAIL;

    KyrDimensionDefinition definition(kind);
    // Only these kinds are given a dimension line orientation; other kinds go to the factory
    // without one.
    if (kind == 0 || kind == 1 || kind == 4) {
        int measuring = 0, representation = 0;
        KyrBaseUnknown_var direction, line;
        double angle = 0.0;
        if (SUCCEEDED(model->GetDirection(measuring, representation, direction, angle, line))) {
            if (measuring == 3 && kind != 4) {
                // True value in the view: measured along the first member's dimension line.
                double d1[2] = {0, 0}, d2[2] = {0, 0}, d3[2] = {0, 0};
                if (KyrIDrwDimDimensionLine_var dimensionLine(line.get()); dimensionLine)
                    dimensionLine->GetPoints(d1, d2, d3);
                // The angle runs from the first point of the line to the second: (0,0) to (10,10)
                // gives atan2(10,10), or 45 degrees. If there is no dimension line, the zero
                // points give 0 degrees.
                const double degrees = std::atan2(d2[1] - d1[1], d2[0] - d1[0]) * KyrRadianToDegree;
                definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(4), element,
                                                 degrees);
                // Remembered so that the modes can be set back once the dimension exists.
                orientedType = 4;
            } else {
                // Without a direction, or when copying it fails, the element itself serves as the
                // direction's reference.
                KyrBaseUnknown_var copy;
                if (direction) DuplicateReference(direction.get(), context, copy);
                definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(measuring),
                                                 KyrDrwDimRepresentationMode(representation),
                                                 copy ? copy.get() : element, angle);
            }
        }
    }
    int systemType = 0;
    if (SUCCEEDED(model->GetSystemType(systemType)) && systemType == 3) definition.SetCumulateMode(1);
    KyrIDrwDimLineUp_var lineUp(self);
    KyrBaseUnknown* base = nullptr;
    KyrBaseUnknown_var baseHeld;
    // GetBaseDimension hands over a reference; KyrAdopt takes charge of it without adding another.
    if (lineUp && SUCCEEDED(lineUp->GetBaseDimension(&base)) && base) baseHeld = KyrAdopt(base);
    {
        KyrISpecAttrAccess_var access(self);
        KyrISpecObject_var firstMember = KyrAdopt(access->GetSpecObject(KyrDrwDimSystemLists::MemberKey(), 1));
        KyrIDrwDimDimension_var firstDimension(firstMember.get());
        double shift = 0.0;
        // The new value is placed as member 1's is: the engine derives a position code and a shift
        // from that member.
        const int code = KyrDrwSystemEngine::GetValuePositionCode(firstDimension.get(), &shift);
        definition.SetValueOrientation(code, shift);
    }
    // Only 0 changes the definition; with another associativity it keeps the mode it was
    // constructed with.
    if (associativity == 0) definition.SetAssociativityMode(0);
    // The order matters: the system's reference is the first element and the picked one the
    // second.
    definition.AddDimElement(first.get(), origin, 2);
    definition.AddDimElement(element, position, 2);
    if (!HoldsTwoElements(definition)) return FalseCheck("two dimensioned elements", __LINE__);

    KyrIDrwDimDimension* made = nullptr;
    HRESULT status = E_FAIL;
    // The base dimension decides the factory. A system without one gets a drafting dimension.
    if (KyrIAnnDimension_var(baseHeld.get())) {
        // A system of 3D annotations: its members are annotation dimensions too.
        KyrAnnDimFactory factory(context);
        KyrIDrwDimDimension_var annotation(factory.CreateAnnDimension(definition).get());
        if (annotation) {
            made = annotation.get();
            // The annotation handle releases its reference when this block ends. The extra one
            // lets both branches leave made owning a reference, which the single KyrAdopt below
            // takes over.
            made->AddRef();
            status = S_OK;
        }
    } else {
        KyrDrwDimFactory factory(context);
        status = factory.CreateDimension(&definition, &made);
    }
    // A factory that reports success but returns no dimension is turned into a failure.
    if (FAILED(status) || !made) return FAILED(status) ? status : E_FAIL;
    KyrIDrwDimDimension_var createdDimension = KyrAdopt(made);
    // Nothing is rolled back: a dimension the system refuses stays where the factory put it.
    status = AddDimension(createdDimension.get());
    // The member is given back only for a real move; S_FALSE leaves it empty.
    if (status == S_OK) member = KyrBaseUnknown_var(createdDimension.get());
    // Undoes the temporary mode 4 given above, and does so even if the system refused the
    // dimension, since the dimension remains where it was created. The status returned is still
    // that of AddDimension.
    if (orientedType == 4) {
        KyrIDrwDimDimensionMdl_var createdModel(createdDimension.get());
        if (!createdModel) return NullHandler(__LINE__);
        createdModel->SetMeasuringRepresentationModes(3, 3);
    }
    return status;
}

// Moves the feature from its father's list into the system's member list; it is not copied. S_OK
// means moved, S_FALSE that the system already was its father. The line-up is left to the caller.
HRESULT KyrDrwDimSystem::AddDimension(KyrIDrwDimDimension* dimension) {
    KyrISpecObject_var system(GetImpl()), feature(dimension);
    if (!system || !feature) return NullHandler(__LINE__);
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!father) return NullHandler(__LINE__);
    // Compared before the owner is examined, so that a member is neither moved again nor reported
    // as having a wrong owner.
    if (KyrOmxAreCOMEqual(father.get(), system.get())) return S_FALSE;
    KyrMetaClass* ownerMeta = father->GetImpl()->GetMetaObject();
    if (!KyrDrwDimSystemLists::IsOwner(ownerMeta, false)) return FalseCheck("owner of dimension", __LINE__);
    KyrISpecAttrAccess_var from(father.get()), to(system.get());
    if (!from || !to) return NullHandler(__LINE__);
    // The father's class decides the name of the list the feature leaves.
    const HRESULT moved = KyrDrwDimSystemLists::Transfer(
        feature.get(), from.get(), KyrSpecInternKey(KyrDrwDimSystemLists::OwnerListName(ownerMeta)), to.get(),
        KyrDrwDimSystemLists::MemberKey());
    if (FAILED(moved)) return FalseCheck("move into system", __LINE__);
    // Sent after the transfer, so that whoever reacts finds the new member in the list.
    KyrAnnModelToolbox::DispatchModify(system.get());
    return S_OK;
}

// The way back from AddDimension, returning the member to an owner. It does not tell the line-up;
// RemoveDimension does both.
HRESULT KyrDrwDimSystem::ReleaseMember(KyrBaseUnknown* member) {
    return KyrDrwDimSystemLists::ReleaseToOwner(GetImpl(), member, kyrCheckSource);
}

HRESULT KyrDrwDimSystem::RemoveDimension(KyrBaseUnknown* member) {
    KyrIDrwDimDimension_var dimension(member);
    if (!dimension) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }
    KyrISpecObject_var feature(member);
    // Obtained before the release, so a missing line-up stops the call while the member is still
    // in place.
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!feature || !lineUp) return NullHandler(__LINE__);
    const HRESULT status = ReleaseMember(member);
    // The line-up forgets the dimension only once it has really left the system.
    if (SUCCEEDED(status)) lineUp->RemoveDimension(dimension.get());
    return status;
}

HRESULT KyrDrwDimSystem::GetDimensions(KyrListValKyrBaseUnknown_var& dimensions) {
    // Cleared first, so a failure leaves the list empty rather than with old content. A system
    // without members is a success with an empty list, and callers must test the size.
    dimensions.RemoveAll();
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return NullHandler(__LINE__);
    for (const KyrBaseUnknown_var& member : KyrDrwDimSystemLists::Read(access.get(), KyrDrwDimSystemLists::MemberKey()))
        dimensions.Append(member);
    return S_OK;
}

HRESULT KyrDrwDimSystem::GetSystemType(int& type) {
    // Set before the model is sought, so type is 0 when there is no model.
    type = 0;
    KyrIDrwDimSystemMdl_var model(GetImpl());
    if (!model) return E_FAIL;
    return model->GetSystemType(type);
}

// The output is null after a failure, provided base itself is not. On success the caller owns a
// reference and must release it.
HRESULT KyrDrwDimSystem::GetBaseDimension(KyrBaseUnknown** base) {
    if (!base) return E_FAIL;
    *base = nullptr;
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!lineUp) return E_FAIL;
    KyrBaseUnknown* answered = nullptr;
    if (FAILED(lineUp->GetBaseDimension(&answered)) || !answered) return E_FAIL;
    // The adopted reference is released on return; the one for the caller is added separately on
    // the dimension interface.
    KyrBaseUnknown_var held = KyrAdopt(answered);
    KyrIDrwDimDimension_var dimension(held.get());
    if (!dimension) return E_FAIL;
    *base = dimension.get();
    (*base)->AddRef();
    return S_OK;
}

HRESULT KyrDrwDimSystem::UpdateLayout(int bits) {
    // Bit 2 asks for the line-up, bit 1 for aligning the values. With 3 the lines are placed
    // first, and a failure there skips the alignment; 4 has neither bit, so nothing is done and
    // the result is S_OK.
    if ((bits & 3) == 0) return S_OK;
    KyrIDrwDimLineUp_var lineUp(GetImpl());
    if (!lineUp) return E_FAIL;
    if ((bits & 2) && FAILED(lineUp->LineUp(nullptr))) return E_FAIL;
    if ((bits & 1) && FAILED(lineUp->AlignValues())) return E_FAIL;
    return S_OK;
}

HRESULT KyrDrwDimSystem::DuplicateReference(KyrBaseUnknown* element, KyrIAnn2DPresentationContext* context,
                                            KyrBaseUnknown_var& feature) {
    feature = nullptr;
    if (!element || !context) return NullHandler(__LINE__);
    // S_FALSE alone leads on to using the element itself as the feature. Another code, success or
    // failure, is returned as it is, with whatever the copy put into feature.
    if (const HRESULT copied = KyrDrwCopyConnector(element, context, feature); copied != S_FALSE) return copied;
    KyrISpecObject_var spec(element);
    if (!spec) return E_FAIL;
    feature = KyrBaseUnknown_var(spec.get());
    return S_OK;
}
