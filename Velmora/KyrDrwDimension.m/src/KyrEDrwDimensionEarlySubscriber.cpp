/*
 * Keeps a drawing dimension in step with the geometry it measures. Subscribe watches the
 * constraint and its references through callbacks, or, when there is no usable constraint, makes
 * the generating object an external input of the feature; limiting points of a partial dimension
 * are watched in both cases. OnNotification accepts only ids held in the callback slots and sends
 * modifications to a rebuild and deletions to the cleanup. Losing a reference ends the
 * subscriptions and leaves an update pending, which the application runs later and which
 * subscribes again. A callback slot at 0 means that nothing is watched there.
 */
#include "KyrEDrwDimensionEarlySubscriber.h"

#include <cmath>
#include <numbers>

#include "KyrAnnPartialDimManager.h"
#include "KyrAnnServices.h"
#include "KyrApplication.h"
#include "KyrDelete.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrI2DCstDiagnostic.h"
#include "KyrI2DPoint.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DProperties.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIEarlySpec.h"
#include "KyrIModelEvents.h"
#include "KyrISketchEditor.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecEvents.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrModify.h"
#include "KyrNotificationDispatcher.h"
#include "KyrSpecExternalInputs.h"

KyrImplementExtension(KyrEDrwDimensionEarlySubscriber, CacheExtension, KyrEventSubscriber, "KyrDrwDimensionEarly");

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionEarlySubscriber");

// The kind of the deferred update among the host application's subscriptions.
constexpr int kDeferredUpdate = 2;
constexpr int kFullUpdate = 10;
constexpr int kConstrainedMode = 2;
// Compared with the representation mode of the dimension line in OnDeletion, where it selects the
// path that stores the line's angle.
constexpr int kFrozenDirectionMode = 4;

// The dispatcher is returned as a plain pointer that the caller does not own. Null means the
// element is null or has no model events, and callers take that as not watchable.
KyrNotificationDispatcher* DispatcherOf(KyrBaseUnknown* element) {
    KyrIModelEvents_var events(element);
    return events ? events->GetDispatcher() : nullptr;
}

// The feature's update, a host error caught and released; false when one was raised.
bool UpdateGuarded(KyrISpecObject* feature) {
    return SUCCEEDED(KyrGuarded([&] { feature->Update(nullptr); }));
}

// The first object of a feature's attribute; null when the attribute is missing or empty.
KyrBaseUnknown_var FirstObjectOf(KyrISpecObject* feature, const char* name, bool& exists) {
    // The exists flag separates a missing attribute from an empty one, since both return null;
    // GeneratingObject relies on the difference to choose its source.
    KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute(name));
    exists = attribute != nullptr;
    if (!attribute || attribute->GetListSize() < 1) return nullptr;
    KyrISpecObject_var first = KyrAdopt(attribute->GetSpecObject(1));
    return KyrBaseUnknown_var(first.get());
}
}  // namespace

KyrEDrwDimensionEarlySubscriber::~KyrEDrwDimensionEarlySubscriber() {
    // Every callback goes first: releasing a handle below may end the object it names, and what that object
    // dispatches then must not reach this one.
    KyrSysRemoveAllRemainingCallbacks(this);
    // The application holds this object's address for the deferred update, so the registration has
    // to go before the object does.
    KyrApplication::MainApplication()->RemoveSubscribe(kDeferredUpdate, this);
    for (KyrBaseUnknown_var& reference : _references) reference = nullptr;
    for (KyrBaseUnknown_var& point : _limitingPoints) point = nullptr;
    _constraint = nullptr;
}

bool KyrEDrwDimensionEarlySubscriber::IsOwnCallback(KyrCallback callback) const {
    // Cleared slots hold 0, so without this test an id of 0 would match the first empty slot and
    // pass for a callback of this object.
    if (callback == 0) return false;
    const KyrCallback own[] = {_constraintModelCallback,  _referenceCallbacks[0],     _referenceCallbacks[1],
                               _referenceCallbacks[2],    _limitingPointCallbacks[0], _limitingPointCallbacks[1],
                               _constraintFeatureCallback};
    for (KyrCallback id : own)
        if (id == callback) return true;
    return false;
}

// The result is to be read as a truth value: 1 for an external input, otherwise the first id set
// among the limiting points and then the constraint's model callback, or 0.
int KyrEDrwDimensionEarlySubscriber::IsSubscribed() {
    if (_externalInput) return 1;
    if (_limitingPointCallbacks[0]) return _limitingPointCallbacks[0];
    if (_limitingPointCallbacks[1]) return _limitingPointCallbacks[1];
    return _constraintModelCallback;
}

// Refills the three reference slots from the connection and returns 1 if a reference or a limiting
// point is of a kind that can be followed. Slots past the end of the list are set to null: with
// two geometries, slots 0 and 1 are filled and slot 2 is emptied. Without a usable connection it
// returns 0 and leaves the slots as they were.
int KyrEDrwDimensionEarlySubscriber::ComputeReferences(KyrIAnnGeometryConnection* connection) {
    if (!connection || !KyrISpecObject_var(connection)) return 0;
    KyrListValKyrBaseUnknown_var geometries;
    connection->GetGeometries(geometries);
    for (int index = 1; index <= 3; ++index) {
        KyrBaseUnknown_var reference = index <= geometries.Size() ? geometries[index] : nullptr;
        // A point on a curve is replaced by the curve that carries it, so the curve is what gets
        // watched. If GetCurve fails, the point itself stays as the reference.
        if (KyrI2DPointOnCurve_var onCurve = reference) {
            KyrBaseUnknown_var curve;
            if (SUCCEEDED(onCurve->GetCurve(curve))) reference = curve;
        }
        _references[index - 1] = reference;
    }
    for (const KyrBaseUnknown_var& reference : _references)
        if (KyrAnnServices::IsIDMxxx2DElt(reference.get()) || KyrAnnServices::IsTechnoLinkCntr(reference.get()))
            return 1;
    for (const KyrBaseUnknown_var& point : _limitingPoints)
        if (KyrAnnServices::IsIDMxxx2DElt(point.get())) return 1;
    return 0;
}

// Returns the new callback id, or 0 when the element has no dispatcher; the caller stores it in a
// slot, where 0 already stands for not watched.
KyrCallback KyrEDrwDimensionEarlySubscriber::WatchModelEvents(KyrBaseUnknown* element) {
    KyrNotificationDispatcher* dispatcher = DispatcherOf(element);
    if (!dispatcher) return 0;
    return AddCallback(static_cast<KyrIDrwSubscriber*>(this), dispatcher, dispatcher->GetConnexion(),
                       &KyrIDrwSubscriber::OnNotification, nullptr);
}

// False means only that the element gives no model events, in which case nothing is removed. The
// caller's slot is not reset here, so the caller has to clear both the id and the handle.
bool KyrEDrwDimensionEarlySubscriber::StopWatchingModelEvents(KyrBaseUnknown* element, KyrCallback callback) {
    KyrIModelEvents_var events(element);
    if (!events) return false;
    RemoveCallback(static_cast<KyrIDrwSubscriber*>(this), events->GetDispatcher(), callback);
    return true;
}

KyrBaseUnknown_var KyrEDrwDimensionEarlySubscriber::GeneratingObject(KyrISpecObject* feature) {
    bool exists = false;
    KyrBaseUnknown_var information = FirstObjectOf(feature, "GenDimInfo", exists);
    // Once the GenDimInfo attribute exists it decides the answer, even if it is empty and the
    // result is null. GenDimDescribedObject is read only when that attribute is missing.
    if (exists) {
        KyrIDftGenDimInfo_var info(information.get());
        KyrBaseUnknown_var generating;
        if (info) info->GetGeneratingElements(generating, nullptr);
        return generating;
    }
    return FirstObjectOf(feature, "GenDimDescribedObject", exists);
}

void KyrEDrwDimensionEarlySubscriber::SubscribeGeneratingGeometry(KyrISpecObject* feature) {
    KyrBaseUnknown_var generating = GeneratingObject(feature);
    if (!generating) return;
    KyrSpecAddINExternal(feature, generating.get());
    // Set only after the input has been added, so that Unsubscribe knows there is one to remove.
    // The object itself is not stored: Unsubscribe finds it again through GeneratingObject.
    _externalInput = 1;
}

void KyrEDrwDimensionEarlySubscriber::SubscribeLimitingPoints(KyrBaseUnknown* feature) {
    KyrIDrwDimDimension_var dimension(feature);
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!dimension || !model) return;
    KyrAnnPartialDimManager partial(dimension);
    if (!partial.IsAPartialDimOn2D()) return;
    KyrListValKyrBaseUnknown_var elements;
    model->GetLimitingElements(elements);
    for (int position = 1; position <= elements.Size(); ++position) {
        KyrBaseUnknown* element = elements[position].get();
        if (!KyrI2DPoint_var(element) || !DispatcherOf(element)) continue;
        // The slot follows the position in the model's list, not the number of points watched so
        // far. If the first element is skipped because it is not a point, the second still goes to
        // slot 1 and slot 0 stays empty.
        const int slot = position == 1 ? 0 : 1;
        _limitingPoints[slot] = element;
        _limitingPointCallbacks[slot] = WatchModelEvents(element);
    }
}

// Can be called again on a live subscription as far as the constraint and references go: their
// callbacks are added only where the slot is 0, so no second callback is placed on top of an
// existing one. Fails with E_FAIL when the early object has no father, since the father is the
// feature that gets updated.
HRESULT KyrEDrwDimensionEarlySubscriber::Subscribe() {
    KyrIEarlySpec_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (early.IsNull()) return E_FAIL;
    early->SelectBlock("DimInst");
    KyrBaseUnknown_var constraint = KyrAdopt(early->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    KyrISpecObject_var feature = KyrAdopt(KyrISpecObject_var(early.get())->GetFather());
    if (!feature) return E_FAIL;

    KyrIAnnGeometryConnection_var connection(constraint.get());
    // ComputeReferences fills _references as a side effect, and the loop below depends on it. A
    // result of 0 means there is nothing to follow through the constraint, and the generating
    // geometry is used instead.
    if (constraint && ComputeReferences(connection.get())) {
        _constraint = constraint;
        KyrISpecEvents_var featureEvents(constraint.get());
        if (featureEvents && _constraintFeatureCallback == 0)
            _constraintFeatureCallback =
                AddCallback(static_cast<KyrIDrwSubscriber*>(this), featureEvents.get(), featureEvents->GetEventName(),
                            &KyrIDrwSubscriber::OnNotification, nullptr);
        if (_constraintModelCallback == 0) _constraintModelCallback = WatchModelEvents(constraint.get());
        for (int index = 0; index < 3; ++index) {
            KyrBaseUnknown* reference = _references[index].get();
            if (_referenceCallbacks[index] != 0) continue;
            if (KyrAnnServices::IsTechnoLinkCntr(reference) || KyrAnnServices::IsIDMxxx2DElt(reference))
                _referenceCallbacks[index] = WatchModelEvents(reference);
        }
    } else {
        SubscribeGeneratingGeometry(feature.get());
    }
    SubscribeLimitingPoints(feature.get());
    // An update still pending from an earlier deletion is registered again, because Unsubscribe
    // removes the registration but does not reset the pending flag.
    if (_updatePending) RegisterDeferredUpdate();
    return S_OK;
}

// Works in two stages. With an external input set, a call removes just that input and returns,
// leaving callbacks such as those on limiting points in place; a call without one removes the
// callbacks, the deferred update and the handles together.
HRESULT KyrEDrwDimensionEarlySubscriber::Unsubscribe() {
    if (_externalInput) {
        KyrISpecObject_var early(GetImpl());
        KyrISpecObject_var feature = early ? KyrAdopt(early->GetFather()) : nullptr;
        if (feature) {
            KyrBaseUnknown_var generating = GeneratingObject(feature.get());
            if (generating) KyrSpecRemoveINExternal(feature.get(), generating.get());
        }
        // Cleared even when the father or the generating object can no longer be found, so that
        // the next call goes on to the callbacks.
        _externalInput = 0;
        return S_OK;
    }
    KyrSysRemoveAllRemainingCallbacks(this);
    KyrApplication::MainApplication()->RemoveSubscribe(kDeferredUpdate, this);
    // The ids are no longer valid once the callbacks are removed. Resetting them lets Subscribe
    // fill the slots again and makes IsOwnCallback reject a late notification.
    _constraintModelCallback = _constraintFeatureCallback = 0;
    for (KyrCallback& id : _referenceCallbacks) id = 0;
    for (KyrCallback& id : _limitingPointCallbacks) id = 0;
    for (KyrBaseUnknown_var& reference : _references) reference = nullptr;
    for (KyrBaseUnknown_var& point : _limitingPoints) point = nullptr;
    _constraint = nullptr;
    return S_OK;
}

HRESULT KyrEDrwDimensionEarlySubscriber::ChangeComponentState(int oldState, int newState,
                                                              const KyrBaseUnknown* context) {
    if (oldState == 0 && newState == 1) {
        if (IsSubscribed()) Unsubscribe();
        // Repeated here because Unsubscribe returns before this step when it removes an external
        // input, and because an update can be pending while IsSubscribed gives 0.
        KyrApplication::MainApplication()->RemoveSubscribe(kDeferredUpdate, this);
    }
    return KyrEventSubscriber::ChangeComponentState(oldState, newState, context);
}

void KyrEDrwDimensionEarlySubscriber::OnNotification(const char* event, void* source, KyrNotification* notification,
                                                     void* data, int callback) {
    (void)event, (void)source, (void)data;
    if (!KyrCheckPointer(notification, "")) return;
    // The second test matters when an earlier reaction has already ended the subscription and a
    // notification still arrives.
    if (!IsOwnCallback(callback) || !IsSubscribed()) return;

    KyrISpecObject_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISpecObject_var feature = KyrAdopt(early->GetFather());
    if (!feature) return;
    KyrIDrwDimDimension_var dimension(feature.get());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimensionMdl_var model(feature.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;

    KyrBaseUnknown* taken = nullptr;
    dimension->GetConstraintOrParameter(taken);
    // GetConstraintOrParameter hands back a raw pointer, and adopting it ties its release to this
    // handle.
    KyrBaseUnknown_var constraint = KyrAdopt(taken);
    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    KyrIAnnGeometryConnection_var connection(constraint.get());
    // A notification from the constraint's model events is of use only if the constraint offers
    // the geometry handler. For the other callbacks the handler may be null, and the methods
    // called below test it before use.
    if (!handler && callback == _constraintModelCallback) return;

    if (notification->IsA("KyrModify")) {
        OnModification(notification, feature.get(), dimension.get(), model.get(), handler.get(), connection.get());
    } else if (notification->IsA("KyrDelete") || notification->IsAKindOf("KyrDeleteNotification")) {
        OnDeletion(callback, feature.get(), dimension.get(), model.get(), handler.get());
    }
}

void KyrEDrwDimensionEarlySubscriber::OnModification(KyrNotification* notification, KyrISpecObject* feature,
                                                     KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionMdl* model,
                                                     KyrIAnnDimConstraintGeomHandler* handler,
                                                     KyrIAnnGeometryConnection* connection) {
    // The cast relies on OnNotification having checked for KyrModify. Changes to the diagnostic or
    // to the 2D properties are ignored, so they cause no rebuild.
    const KyrIID& changed = static_cast<KyrModify*>(notification)->GetInterfaceIID();
    if (changed == IID_KyrI2DCstDiagnostic || changed == IID_KyrI2DProperties) return;

    // References are computed afresh, since the modification may have changed what the constraint
    // connects to. With none left to follow, the feature gets a guarded update, and an error there
    // also stops the rebuild of the system.
    if (!ComputeReferences(connection)) {
        if (!UpdateGuarded(feature)) return;
    } else {
        // The default is the constrained mode, so a constraint without a handler takes the solving
        // path as well.
        int mode = kConstrainedMode;
        if (KyrISpecObject_var(connection) && handler) handler->GetConstraintMode(mode);
        if (mode == kConstrainedMode) {
            KyrIView_var view(KyrDrwDimServices::GetView(KyrIDrwDimDimension_var(dimension)).get());
            if (view) {
                KyrISketchEditor_var editor(view.get());
                if (!KyrCheckPointer(editor.get(), KYR_CHECK_NULL_HANDLER)) return;
                // The sketch is solved before feature->Build() below, so that the dimension is
                // built on solved geometry. This happens only in edition state 0; in another state
                // the editor is left alone.
                if (editor->GetEditionState() == 0) {
                    editor->EndEdition(0);
                    editor->Solve();
                    editor->Redraw(0, 0);
                }
            }
        }
        feature->Build();
    }
    RebuildSystem(dimension, model);
}

// Carries a change of the first dimension in a system over to the others. In a system of four, a
// change to member 1 builds members 2, 3 and 4 and then lines them up, while a change to member 3
// does nothing here.
void KyrEDrwDimensionEarlySubscriber::RebuildSystem(KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionMdl* model) {
    KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(KyrIDrwDimDimension_var(dimension));
    if (!system) return;
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members)) || members.Size() < 1) return;
    // Implementations are compared rather than handles, since two interface pointers to the same
    // object may differ.
    if (members[1].get() == nullptr || members[1]->GetImpl() != dimension->GetImpl()) return;
    // Starting at -1 makes the test below fail if the call leaves the modes unset, so the system
    // is then not rebuilt.
    int measuring = -1, representation = -1;
    model->GetMeasuringRepresentationModes(measuring, representation);
    if (measuring != 0 && measuring != 3) return;
    for (int position = 2; position <= members.Size(); ++position)
        if (KyrIDrwDimDimensionMdl_var member = members[position]) member->Build(kFullUpdate);
    KyrIDrwDimLineUp_var lineUp(system.get());
    if (!KyrCheckPointer(lineUp.get(), KYR_CHECK_NULL_HANDLER)) return;
    lineUp->LineUp(nullptr);
}

// Handles the case where the line's direction depends on an element that may be going away. The
// current angle is stored first, then the constraint and the direction reference are let go, and
// the feature is updated. Other representations, or a line of another class, go straight to
// HandleDeletion.
void KyrEDrwDimensionEarlySubscriber::OnDeletion(KyrCallback callback, KyrISpecObject* feature,
                                                 KyrIDrwDimDimension* dimension, KyrIDrwDimDimensionMdl* model,
                                                 KyrIAnnDimConstraintGeomHandler* handler) {
    bool general = true;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    auto* lineImpl = dynamic_cast<KyrDrwDimDimensionLine*>(line.get());
    if (!lineImpl) return HandleDeletion(callback, feature, model);
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode representation{};
    lineImpl->GetMeasuringRepresentationModes(measuring, representation);
    if (static_cast<int>(representation) != kFrozenDirectionMode) return HandleDeletion(callback, feature, model);

    // The direction reference sits just after the parents: slot 1 with one parent, slot 2 with
    // two. If that is the deleted element, the stored angle takes its place and the general
    // handling is skipped, so the dimension is not marked as impossible to update.
    const int parents = KyrDrwDimServices::GetParentsNbr(dimension);
    if ((parents == 1 && callback == _referenceCallbacks[1]) || (parents == 2 && callback == _referenceCallbacks[2]))
        general = false;

    // The direction is frozen at the dimension line's current angle.
    double first[2] = {0, 0}, second[2] = {0, 0}, third[2] = {0, 0};
    line->GetPoints(first, second, third);
    // The angle is in degrees, from the first point to the second, in the range -180 to 180.
    // Points (0,0) and (10,10) give 45, and (0,0) and (0,5) give 90. The third point is not used.
    const double angle = std::atan2(second[1] - first[1], second[0] - first[0]) * 180.0 / std::numbers::pi;
    KyrIEarlySpec_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The block is selected before its slot is read, and DimLine likewise before the angle is
    // written, because each slot index comes from the table of that block.
    early->SelectBlock("DimInst");
    KyrIEarlySpec_var lines = KyrAdopt(early->GetComponent(DimensionInstanceBlock.DimensionLines().SlotIndex));
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return;
    lines->SelectBlock("DimLine");
    lines->SetDouble(angle, DimensionLineBlock.RefAngle().SlotIndex);

    if (KyrIModelEvents_var(_constraint.get())) {
        StopWatchingModelEvents(_constraint.get(), _constraintModelCallback);
        _constraintModelCallback = 0;
        _constraint = nullptr;
    }
    const int direction = parents == 1 ? 1 : 2;
    if (StopWatchingModelEvents(_references[direction].get(), _referenceCallbacks[direction])) {
        _referenceCallbacks[direction] = 0;
        _references[direction] = nullptr;
        // Slots count from 0 and the handler's elements from 1, so slot 2 is passed as element 3.
        if (handler) handler->SetConstrainedElement(direction + 1, nullptr);
    }
    UpdateGuarded(feature);
    if (general) HandleDeletion(callback, feature, model);
}

// Sorts a deletion by the callback that reported it. Losing the constraint feature ends the
// subscriptions and updates at once; losing a reference puts the update off; losing a limiting
// point only takes that point out of the model.
void KyrEDrwDimensionEarlySubscriber::HandleDeletion(KyrCallback callback, KyrISpecObject* feature,
                                                     KyrIDrwDimDimensionMdl* model) {
    if (callback == _constraintFeatureCallback) {
        Unsubscribe();
        UpdateGuarded(feature);
        return;
    }
    // Both tests are made before Unsubscribe can run, because it resets the slots they compare
    // with.
    const bool onReference =
        callback == _referenceCallbacks[0] || callback == _referenceCallbacks[1] || callback == _referenceCallbacks[2];
    const bool onLimitingPoint = callback == _limitingPointCallbacks[0] || callback == _limitingPointCallbacks[1];
    if (onReference || _externalInput) {
        Unsubscribe();
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model, 0, 1);
        // Registration follows Unsubscribe, which can remove the deferred update. The flag keeps a
        // second deletion from registering another one while the first is still waiting.
        if (!_updatePending) {
            _updatePending = 1;
            RegisterDeferredUpdate();
        }
        return;
    }
    if (onLimitingPoint) {
        const int slot = callback == _limitingPointCallbacks[0] ? 0 : 1;
        KyrListValKyrBaseUnknown_var elements;
        if (FAILED(model->GetLimitingElements(elements))) return;
        KyrListValKyrBaseUnknown_var kept;
        // The list is built while the slot still holds the deleted point, since the comparison
        // needs it. With elements A and B and A in slot 0, only B is kept.
        for (int position = 1; position <= elements.Size(); ++position)
            if (elements[position].get() != _limitingPoints[slot].get()) kept.Append(elements[position]);
        StopWatchingModelEvents(_limitingPoints[slot].get(), _limitingPointCallbacks[slot]);
        _limitingPointCallbacks[slot] = 0;
        _limitingPoints[slot] = nullptr;
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model, 1, 1);
        model->SetLimitingElements(kept, 0);
        UpdateGuarded(feature);
    }
}

void KyrEDrwDimensionEarlySubscriber::RegisterDeferredUpdate() {
    KyrApplication::MainApplication()->Subscribe(kDeferredUpdate, this,
                                                 &KyrEDrwDimensionEarlySubscriber::RunDeferredUpdate, nullptr);
}

void KyrEDrwDimensionEarlySubscriber::RunDeferredUpdate(void* data) {
    (void)data;
    // Subscribe registers the deferred update again while the flag is set, so the removal has to
    // come after it; the other way round, the update would stay registered after this run.
    Subscribe();
    KyrApplication::MainApplication()->RemoveSubscribe(kDeferredUpdate, this);
    if (!_updatePending) return;
    KyrISpecObject_var early(GetImpl());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISpecObject_var feature = KyrAdopt(early->GetFather());
    if (!feature) return;
    KyrIDrwDimDimensionMdl_var model(feature.get());
    // The colour set by HandleDeletion serves as the mark that an update is still owed. If it is
    // gone by now, the update is skipped and only the flag is cleared.
    if (model && model->HasImpossibleUpdateColor(nullptr)) UpdateGuarded(feature.get());
    _updatePending = 0;
}
