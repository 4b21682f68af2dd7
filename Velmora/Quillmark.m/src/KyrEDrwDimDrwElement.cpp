/*
 * Places a pasted dimension in the target view and lists what a dimension points at. From the
 * context type, the constraint element and the origin code, the paste chooses to cut the dimension
 * from its geometry, build it on its data set, re-associate it on the target element, let the view
 * regenerate it, or keep it after checking where its elements lie. Apart from regeneration, the
 * successful routes put the dimension under a parent and then connect it to the display through
 * ConnectVisu. Failures travel up as negative codes until AdjustForPaste raises an error.
 */
#include "KyrEDrwDimDrwElement.h"

#include "KyrAnnBaseError.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwAnnCCPTrace.h"
#include "KyrDrwDim3D2DCCPServices.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrError.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAlias.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnSet.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrICst.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIIsolate.h"
#include "KyrIOwner.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISubSketch.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwDimDrwElement");

KyrImplementExtension(KyrEDrwDimDrwElement, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
// The context types this paste tells apart: a context holding dimensions cut from their geometry, and a view
// outside any sheet.
const int kSetContextType = 13;
const int kViewWithoutSheet = 3;
// The build of a pasted dimension.
const int kPastedBuild = 17;
// The dimension types that point at nothing: distance, radius, radius along a direction.
bool PointsAtNothing(int type) {
    return type == 0 || type == 5 || type == 6;
}
// The origin codes that let a dimension be rebuilt by its view whatever the view answers.
bool RebuiltByTheView(int origin) {
    // Codes 1 and 7 to 10 pass; 0, 2 to 6 and everything from 11 up do not.
    return origin == 1 || (origin >= 7 && origin <= 10);
}

const char* ClassOf(KyrBaseUnknown* object) {
    return object ? object->GetImpl()->ClassName() : "NULL";
}
// The alias of an object, for the traces.
KyrUnicodeString AliasOf(KyrBaseUnknown* object) {
    KyrIAlias_var alias(object);
    return alias ? alias->GetAlias() : KyrUnicodeString();
}
unsigned AddressOf(KyrBaseUnknown* object) {
    return KyrCCPTraceAddress(object ? object->GetImpl() : nullptr);
}

// The constraint element of a dimension (null when none or unreadable), with the caller's reference.
KyrBaseUnknown_var ConstraintElementOf(const KyrIDrwDimDimension_var& dimension) {
    KyrBaseUnknown* held = nullptr;
    const HRESULT hr = dimension->GetConstraintOrParameter(held);
    // The pointer is adopted before the result is tested, so a reference handed out by a failed
    // call is still released.
    KyrBaseUnknown_var element = KyrAdopt(held);
    return FAILED(hr) ? nullptr : element;
}

bool IsImpossibleUpdate(const KyrIDrwDimDimensionMdl_var& model) {
    int state = 0;
    return model->HasImpossibleUpdateColor(&state) != 0;
}

// Appends the feature to the view's feature list.
HRESULT AppendToFeatureList(KyrBaseUnknown* view, const KyrISpecObject_var& feature) {
    // The list is an attribute of the view's own feature, so an object that gives no attribute
    // access is refused.
    KyrISpecAttrAccess_var access(view);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("_FtrList"));
    if (!KyrCheckPointer(list, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return access->SetSpecObject(list.get(), feature.get(), 0);
}
}  // namespace

void KyrEDrwDimDrwElement::AdjustForPaste(KyrISpecObject_var& target) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimDrwElement::AdjustForPaste");
    g_drwAnnCCP.TraPrint("Impl = %#x Type = %s\n", AddressOf(GetImpl()), ClassOf(GetImpl()));
    if (g_drwAnnCCP.IsActive())
        g_drwAnnCCP.TraPrint("%sTarget object = %#x of type= %s\n", scope.Indentation(), AddressOf(target.get()),
                             ClassOf(target.get()));
    // Only negative results count as failures; S_OK and S_FALSE both end the paste normally.
    if (SafeAdjustForPaste(target) >= 0) return;
    if (g_drwAnnCCP.IsActive())
        g_drwAnnCCP.TraPrint("%sSomething failed during AdjustForPaste, requesting object deletion...\n",
                             scope.Indentation());
    // The method returns nothing, so raising is how the caller learns that the dimension cannot be
    // kept.
    KyrAnnBaseError::Raise("Unpastable Dimension", kyrCheckSource, __LINE__);
}

// Tries the routes in a fixed order, from the cut dimension to the fully kept one, and the first
// that fits returns. Later tests rely on the earlier ones having failed.
HRESULT KyrEDrwDimDrwElement::SafeAdjustForPaste(const KyrISpecObject_var& target) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(target && dimension && model && feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Read at the start because the last route compares the constraint's container with it.
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimDrwElement::SafeAdjustForPaste");
    g_drwAnnCCP.TraPrint("Impl = %#x Type = %s\n", AddressOf(GetImpl()), ClassOf(GetImpl()));

    // Comes before any deletion, aggregation or isolation in this method, so a dimension refused
    // here has not yet been moved.
    if (FAILED(KyrDrwDimCCPServices::CheckDescriptions(feature.get(), nullptr))) return E_FAIL;

    KyrIAnn2DPresentationContext_var view(GetViewFromTarget(target).get());
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // A constraint element that cannot be read counts as none: the dimension is then pasted cut from its geometry.
    KyrBaseUnknown_var constraint = ConstraintElementOf(dimension);
    int type = -1;
    // The type must be known before going on, since it decides whether the constraint is deleted
    // or kept.
    if (!KyrCheckBool(SUCCEEDED(view->GetContextKind(type)), "")) return E_UNEXPECTED;

    if (type == kSetContextType) {
        // The context holds dimensions cut from their geometry: the constraint and its connectors go.
        KyrIAnnDimensionModel_var attributes(GetImpl());
        if (!KyrCheckPointer(attributes, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrISpecObject* linked = nullptr;
        attributes->GetConstraint(linked);
        KyrISpecObject_var link = KyrAdopt(linked);
        if (KyrICst_var cst{link.get()}) {
            // The connectors are deleted before the constraint because they are reached through
            // it. Elements that are not connectors are left alone.
            for (int i = 1; i <= 3; ++i) {
                KyrBaseUnknown_var element = cst->GetCstElement(i);
                if (KyrIDrwConnector_var(element.get())) KyrAnnModelToolbox::DeleteSpec(element.get());
            }
        }
        if (link) KyrAnnModelToolbox::DeleteSpec(link.get());
        // PasteIsolated then clears the dimension's link to the constraint just deleted.
        return PasteIsolated(view.get());
    }

    KyrIOwner_var owner(GetImpl());
    // A dimension without a constraint has nothing to be associated with, so it is pasted cut, as
    // is one for which HasTlvDRWStatus holds.
    if (!constraint || KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(owner)) return PasteIsolated(view.get());

    // Tested before the dimension is put in the view; the routes that build it test again
    // afterwards.
    if (IsImpossibleUpdate(model)) return E_FAIL;

    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    // A constraint that is a dimensional data set takes this route even when it also offers a
    // geometry handler.
    if (KyrIAnnDimensionalDataSet_var{constraint.get()}) {
        KyrISpecObject_var dataSet(constraint.get());
        if (!dataSet) return E_FAIL;
        // A data set that already has a father stays where it is. One without is entered in the
        // view's feature list before the dimension is built on it.
        if (!KyrAdopt(dataSet->GetFather()) && FAILED(AppendToFeatureList(view.get(), dataSet))) return E_UNEXPECTED;
        KyrBaseUnknown_var parent = AggregateInTarget(GetImpl(), view.get());
        // The dimension is aggregated first and built second. Any build result other than 0 ends
        // the paste, and so does a build that leaves the model marked as impossible to update.
        if (model->Build(kPastedBuild) != 0 || IsImpossibleUpdate(model)) return E_FAIL;
        return ConnectVisu(GetImpl(), parent.get());
    }
    // A connection without a geometry handler is kept as it is: the dimension is aggregated and
    // displayed, but not built.
    if (KyrIAnnGeometryConnection_var{constraint.get()} && !handler) {
        KyrBaseUnknown_var parent = AggregateInTarget(GetImpl(), view.get());
        return ConnectVisu(GetImpl(), parent.get());
    }

    // A 2D constraint.
    const int origin = model->GetCreationType();
    const bool onElement = KyrI2DWFGeometry_var(target.get()) || KyrIDrawItem_var(target.get());
    // Origin 0 does not take this route even when the target is an element; it goes on to the
    // regeneration below.
    if (origin != 0 && onElement) return ReassociateOnTarget(GetImpl(), target.get(), constraint.get());
    if (type != kViewWithoutSheet) {
        KyrIView_var asView(view.get());
        if (!KyrCheckPointer(asView, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // With origin 5, a view whose mode is 1 refuses the paste, while origin 8 goes on in the
        // same view. Context type 3 skips the test altogether.
        if (!RebuiltByTheView(origin) && asView->GetViewMode() != 0) return E_FAIL;
    }
    // Origin 0 is not among the codes exempted above, so outside context type 3 it gets here only
    // when the view mode is 0.
    if (origin == 0) {
        KyrIAnnViewLegacyServices_var legacy(view.get());
        if (!KyrCheckPointer(legacy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // The view does the whole work on this route: nothing is aggregated or connected to the
        // display here.
        return legacy->RegenerateDimension(dimension, constraint);
    }

    KyrIAnnGeometryConnection_var connection(constraint.get());
    KyrISpecObject_var constraintFeature(constraint.get());
    if (!KyrCheckPointer(connection && constraintFeature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var constraintContainer = KyrAdopt(constraintFeature->GetFeatContainer());
    if (!KyrCheckPointer(constraintContainer, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The constraint must lie in the same container as the dimension, otherwise the association is
    // not kept.
    if (!KyrCheckBool(constraintContainer->IsEqual(container.get()), "")) return E_UNEXPECTED;
    const HRESULT available = CheckElementsAvailability(GetImpl(), view.get(), constraint.get());
    if (available < 0) return E_FAIL;
    // S_FALSE means that an element lies in another view, and it is passed on as a forced
    // isolation. S_OK leaves the choice to IsolateIfNeeded.
    return IsolateIfNeeded(GetImpl(), view.get(), constraint.get(), available == S_FALSE);
}

HRESULT KyrEDrwDimDrwElement::PasteIsolated(KyrBaseUnknown* view) {
    KyrIAnnDimensionModel_var attributes(GetImpl());
    if (!KyrCheckPointer(attributes, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The link is cleared before Isolate runs, so the dimension is isolated with no constraint
    // attached.
    if (!KyrCheckBool(SUCCEEDED(attributes->SetConstraint(nullptr)), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var parent = AggregateInTarget(GetImpl(), view);
    KyrIIsolate_var isolate(GetImpl());
    if (!KyrCheckPointer(isolate, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    isolate->Isolate(0);
    // A dimension that found no parent fails here, because ConnectVisu refuses a null one.
    return ConnectVisu(GetImpl(), parent.get());
}

// Returns S_OK when the elements checked may stay, S_FALSE when one lies under another view, and a
// negative code on failure. For a data set it also takes in connectors that have no father yet.
HRESULT KyrEDrwDimDrwElement::CheckElementsAvailability(KyrBaseUnknown* dimension, KyrBaseUnknown* view,
                                                        KyrBaseUnknown* constraint) {
    if (!KyrCheckPointer(dimension && view && constraint, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimDrwElement::__CheckElementsAvaliability");
    g_drwAnnCCP.TraPrint("Impl = %#x, Name = %s\n", AddressOf(dimension), AliasOf(dimension).ConvertToChar());

    if (KyrIAnnDimConstraintGeomHandler_var handler{constraint}) {
        for (int i = 1; i <= 3; ++i) {
            KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(i));
            // An empty slot does not end the search, so an element in slot 3 is checked even when
            // slot 2 is empty.
            if (!element) continue;
            g_drwAnnCCP.TraPrint("%sConstraint element #%d is %s (%#x) of type %s\n", scope.Indentation(), i - 1,
                                 AliasOf(element.get()).ConvertToChar(), AddressOf(element.get()),
                                 ClassOf(element.get()));
            // The first answer other than S_OK ends the loop, since one element in another view is
            // enough to decide.
            if (const HRESULT hr = CheckAggregatedView(element.get(), view); hr != S_OK) return hr;
        }
        return S_OK;
    }
    KyrIAnnDimensionalDataSet_var dataSet(constraint);
    // A constraint that is neither a handler nor a data set has no elements to check here.
    if (!dataSet) return S_OK;
    KyrISpecObject_var dimensionFeature(dimension);
    if (!KyrCheckPointer(dimensionFeature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var dimensionContainer = KyrAdopt(dimensionFeature->GetFeatContainer());
    KyrISpecAttrAccess_var dataSetAccess(constraint);
    if (!KyrCheckPointer(dimensionContainer && dataSetAccess, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    dataSet->ListComponents(elements);
    for (int i = 1; i <= elements.Size(); ++i) {
        KyrBaseUnknown* element = elements[i].get();
        KyrIAnnApplicativeConnector_var connector(element);
        // Components that are not applicative connectors have no say in the outcome.
        if (!connector) continue;
        KyrISpecObject_var connectorFeature(element);
        if (!KyrCheckPointer(connectorFeature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrBaseUnknown_var connectorContainer = KyrAdopt(connectorFeature->GetFeatContainer());
        if (!KyrCheckPointer(connectorContainer, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // Only a connector that has no father and lies in another container than the dimension is
        // handed to it.
        if (!KyrAdopt(connectorFeature->GetFather()) && !connectorContainer->IsEqual(dimensionContainer.get()))
            connector->SetAnnotation(dimension);
        // The connector must now hang under the dimension.
        KyrISpecObject_var father = KyrAdopt(connectorFeature->GetFather());
        // This also ends the paste for a connector that belongs to another object. The
        // implementations are compared because the two handles may be different interfaces of one
        // object.
        if (!father || !father->GetImpl()->IsEqual(dimension->GetImpl())) return E_FAIL;
        KyrISpecAttrKey_var aggregated(KyrKeySetDraftCatalog::GetKeyAnnDimensionalDataSetAggregatedElem());
        // The connector is recorded on the data set only once its father has been confirmed.
        dataSetAccess->SetSpecObject(aggregated.get(), connectorFeature.get(), 0);
        g_drwAnnCCP.TraPrint("%sConstraint element #%d is %s (%#x) of type %s\n", scope.Indentation(), i,
                             AliasOf(element).ConvertToChar(), AddressOf(element), ClassOf(element));
        if (const HRESULT hr = CheckAggregatedView(element, view); hr != S_OK) return hr;
    }
    return S_OK;
}

// Compares the view an element belongs to with the target view: S_OK when they are the same or the
// element has none yet, S_FALSE when they differ.
HRESULT KyrEDrwDimDrwElement::CheckAggregatedView(KyrBaseUnknown* element, KyrBaseUnknown* view) {
    if (!KyrCheckPointer(element && view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrEDrwDimDrwElement::__CheckAggregatedView");
    KyrIAnn2DPresentationContext_var elementView;
    // An element without this interface leaves the view null and is treated below as not yet
    // aggregated.
    if (KyrIAnnEltInContext_var inContext{element}) inContext->GetPresentationContext(elementView);
    g_drwAnnCCP.TraPrint("%sTarget View is %s (%#x)\n", scope.Indentation(), AliasOf(view).ConvertToChar(),
                         AddressOf(view));
    g_drwAnnCCP.TraPrint("%sConstraint element view is %s (%#x)\n", scope.Indentation(),
                         AliasOf(elementView.get()).ConvertToChar(), AddressOf(elementView.get()));
    if (!elementView) {
        g_drwAnnCCP.TraPrint("%sConstraint element is not yet aggegated.\n", scope.Indentation());
        return S_OK;
    }
    // Implementations are compared and not interface pointers, which may differ for one and the
    // same object.
    if (elementView->GetImpl() == view->GetImpl()) {
        g_drwAnnCCP.TraPrint("%sTarget view and constraint element view are identical.\n", scope.Indentation());
        return S_OK;
    }
    g_drwAnnCCP.TraPrint("%sConstraint element is not aggegated under target view.\n", scope.Indentation());
    return S_FALSE;
}

// Completes the paste of a dimension whose constraint may be kept: settles the constraint in the
// view, aggregates the dimension, isolates it if required, then builds and displays it.
HRESULT KyrEDrwDimDrwElement::IsolateIfNeeded(KyrBaseUnknown* dimension, KyrBaseUnknown* view,
                                              KyrBaseUnknown* constraint, bool forceIsolation) {
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(dimension && view && constraint && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Only a sub-sketch keeps what a pasted dimension points at.
    if (!KyrISubSketch_var(view)) forceIsolation = true;
    HRESULT adjusted = S_OK;
    {
        // The block keeps this context to the connector adjustment; aggregation and build run
        // outside it.
        GkxTkCompatCtx compatibility;
        adjusted = AdjustConnectors(view, constraint);
    }
    if (adjusted < 0) return E_FAIL;
    // 1 means that the constraint cannot be tied to this view. The link is then cleared and the
    // dimension is isolated, whatever the caller asked for.
    if (adjusted == 1) {
        KyrIAnnDimensionModel_var attributes(dimension);
        if (!KyrCheckPointer(attributes, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        if (!KyrCheckBool(SUCCEEDED(attributes->SetConstraint(nullptr)), "")) return E_UNEXPECTED;
        forceIsolation = true;
    }
    KyrBaseUnknown_var parent = AggregateInTarget(dimension, view);
    if (forceIsolation) {
        KyrIIsolate_var isolate(dimension);
        if (!KyrCheckPointer(isolate, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        isolate->Isolate(0);
    }
    // The build runs for isolated and kept dimensions alike, and after the isolation, so it works
    // on the final state.
    if (model->Build(kPastedBuild) != 0 || IsImpossibleUpdate(model)) return E_FAIL;
    return ConnectVisu(dimension, parent.get());
}

// Returns 0 when the constraint belongs to the view or has just been added to it, 1 when it cannot
// be tied to the view, and a negative code on failure.
HRESULT KyrEDrwDimDrwElement::AdjustConnectors(KyrBaseUnknown* view, KyrBaseUnknown* constraint) {
    if (!KyrCheckPointer(view && constraint, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(constraint);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!father) {
        if (KyrIAnnDimConstraintGeomHandler_var handler{constraint}) {
            KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
            // With no first element the constraint is not added to the view, and the caller cuts
            // the dimension from it.
            if (!first) return 1;
            KyrIAnn2DPresentationContext_var context(view);
            for (int i = 1; i <= 3; ++i) {
                KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(i));
                // Among the three elements only connectors have their aggregation adjusted.
                if (KyrIDrwConnector_var connector{element.get()})
                    KyrDrwDimServices::AdjustConnectorAggregation(context.get(), connector.get());
            }
        }
        // Reached by a fatherless constraint of any sort; one without a geometry handler is added
        // with no connector work.
        if (FAILED(AppendToFeatureList(view, feature))) return E_UNEXPECTED;
        return 0;
    }
    // A constraint of a spline is held by the spline, whose own father tells the view.
    if (father->GetImpl()->IsAKindOf("KyrDys2DSpline"))
        if (KyrISpecObject_var grandFather = KyrAdopt(father->GetFather())) father = grandFather;
    // A constraint held by an object other than the view gives 1: it is not moved.
    return father->GetImpl() == view->GetImpl() ? 0 : 1;
}

// Returns the object the dimension ends up under, which callers need for ConnectVisu, or null when
// there is none.
KyrBaseUnknown_var KyrEDrwDimDrwElement::AggregateInTarget(KyrBaseUnknown* dimension, KyrBaseUnknown* view) {
    KyrIDrwDimDimension_var asDimension(dimension);
    if (!KyrCheckPointer(asDimension, KYR_CHECK_NULL_HANDLER)) return nullptr;
    // A dimension of a dimension system lives under its system.
    if (KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(asDimension))
        return KyrBaseUnknown_var(system.get());
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnnSet_var set(view);
    // The result of the addition is not tested; the father read below tells where the dimension
    // really is.
    if (set) set->AddElement(dimension);
    KyrISpecObject_var feature(dimension);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return nullptr;
    return KyrBaseUnknown_var(KyrAdopt(feature->GetFather()).get());
}

HRESULT KyrEDrwDimDrwElement::ConnectVisu(KyrBaseUnknown* dimension, KyrBaseUnknown* parent) {
    // A null parent from AggregateInTarget is caught here, so the callers pass it on without
    // testing it themselves.
    if (!KyrCheckPointer(dimension && parent, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(KyrDibVisuEventsToolbox::Connect(parent, dimension)), "")) return E_UNEXPECTED;
    // The creation is announced after the connection, so the link to the parent is in place when
    // the event goes out.
    if (!KyrCheckBool(SUCCEEDED(KyrDibVisuEventsToolbox::DispatchCreate(dimension, parent)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Moves the dimension's references to the target element, then settles it in the view as a kept
// dimension.
HRESULT KyrEDrwDimDrwElement::ReassociateOnTarget(KyrBaseUnknown* dimension, KyrBaseUnknown* target,
                                                  KyrBaseUnknown* /*constraint*/) {
    KyrIDrwDimDimensionMdl_var model(dimension);
    KyrIAnnEltInContext_var dimensionInContext(dimension), targetInContext(target);
    if (!KyrCheckPointer(model && dimensionInContext && targetInContext, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var dimensionView, targetView;
    dimensionInContext->GetPresentationContext(dimensionView);
    targetInContext->GetPresentationContext(targetView);
    // Both must already lie in the same view: an element of another view, or one without a view,
    // is refused.
    if (!targetView || !dimensionView || targetView->GetImpl() != dimensionView->GetImpl()) return E_FAIL;
    KyrAnnSelection selection(targetView.get(), target, nullptr, 2);
    KyrListPtrKyrAnnSelection selections;
    // The list receives the address of a local object, so the selection has to outlive the
    // ReplaceReferences call.
    selections.Append(&selection);
    if (FAILED(model->ReplaceReferences(selections, 0))) return E_FAIL;
    // The re-association deleted the constraint element the dimension stood on: its place in the view is decided
    // by the one it stands on now.
    KyrBaseUnknown_var replaced = ConstraintElementOf(KyrIDrwDimDimension_var(dimension));
    // If no constraint can be read after the replacement, the null handle is refused by
    // IsolateIfNeeded with E_UNEXPECTED.
    return IsolateIfNeeded(dimension, targetView.get(), replaced.get(), false);
}

// Puts the constraint object in the second list and the elements it bears on in the first. A
// dimension without a constraint returns S_OK and adds nothing.
HRESULT KyrEDrwDimDrwElement::GetPointedElements(KyrListValKyrBaseUnknown_var& first,
                                                 KyrListValKyrBaseUnknown_var& second) {
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(model && dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // For types 0, 5 and 6 the lists are left as they came, and that is a success.
    if (PointsAtNothing(dimension->GetDimType())) return S_OK;
    KyrBaseUnknown_var constraint = ConstraintElementOf(dimension);
    if (KyrIAnnDimConstraintGeomHandler_var handler{constraint.get()}) {
        second.Append(KyrBaseUnknown_var(handler.get()));
        for (int i = 1; i <= 3; ++i) {
            KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(i));
            // The first empty slot ends the loop, so elements in slots 1 and 3 with slot 2 empty
            // give only the first.
            if (!element) break;
            // A point on a curve stands for its curve.
            if (KyrI2DPointOnCurve_var point{element.get()}) {
                KyrBaseUnknown_var curve;
                // The curve takes the point's place only when it can be read and is itself a
                // feature; otherwise the point is listed.
                if (SUCCEEDED(point->GetCurve(curve)) && KyrISpecObject_var(curve.get())) element = curve;
            }
            first.Append(element);
        }
    } else if (KyrIAnnDimensionalDataSet_var dataSet{constraint.get()}) {
        second.Append(KyrBaseUnknown_var(dataSet.get()));
        KyrListValKyrBaseUnknown_var elements;
        dataSet->ListComponents(elements);
        // The components are added as a whole, without the connector filter used when pasting.
        first.Append(elements);
    }
    return S_OK;
}
