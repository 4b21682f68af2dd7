/*
 * Creates a dimension feature in the factory's target view for a representation and one or two
 * elements, and returns null when that fails. CreateDimension first settles the source, which is
 * what the dimension stands for: the constraint held by the representation's math or, without one,
 * a parameter from the math's drafting extension. Only then does it create, dress and aggregate a
 * feature, attach the generated-dimension information and build the result from a description. The
 * information comes before the description because it supplies the view transformation used there.
 * Once the feature is aggregated, a failing step has to remove it before returning.
 */
#include "KyrDrwDimFactoryLegacy.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIConnection.h"
#include "KyrDfsLinksToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDimMathDftDim.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrGenDimDescription.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIDimCst.h"
#include "KyrIDimVisualization.h"
#include "KyrIDrwFactory.h"
#include "KyrIEarlySpec.h"
#include "KyrILinkableObject.h"
#include "KyrIPnxParm.h"
#include "KyrIPrdObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecKinds.h"
#include "LifeCycleObject.h"

namespace {
KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDrwDimFactoryLegacy");

// The link to the element in the product and representation instance; null when the element is no linkable
// object.
KyrBaseUnknown_var LinkOf(const KyrBaseUnknown_var& element, const KyrBaseUnknown_var& product,
                          const KyrBaseUnknown_var& instance) {
    KyrILinkableObject_var linkable(element.get());
    if (!linkable) return nullptr;
    KyrListValKyrIPrdObject_var products;
    // A product that is null or no KyrIPrdObject leaves the list empty; the link is then still
    // requested, with the instance and an empty list.
    if (KyrIPrdObject_var asProduct = product.get()) products.Append(asProduct);
    return KyrDfsLinksToolbox::BuildDftLink(linkable, instance, products, nullptr);
}
}  // namespace

// The unnamed int, double* and KyrMathTransformation* arguments have no effect, and linkObject
// matters only when generated links are set. A null result covers a failed check, a failed build
// and the quiet case of no source, so the caller cannot tell them apart by the return value.
KyrIDrwDimDimension_var KyrDrwDimFactoryLegacy::CreateDimension(
    KyrDrwDimType type, KyrIDimRepresentation_var representation, KyrBaseUnknown_var element1,
    KyrBaseUnknown_var element2, KyrBaseUnknown_var productContext, int, double*, int index, KyrMathTransformation*,
    KyrISpecObject* linkObject) {
    // 1. The product and, through a drafting linkable object, the representation instance.
    KyrBaseUnknown_var product(KyrIPrdObject_var(productContext.get()).get());
    // Stays null unless the context is a drafting linkable object, and without an instance no
    // generated links are set further down.
    KyrBaseUnknown_var instance;
    if (KyrIDftLinkableObject_var linkable = productContext.get()) {
        KyrBaseUnknown_var linkedProduct;
        linkable->GetProductAndInstance(linkedProduct, instance);
        product = linkedProduct;
    }
    // 2, 3. The arguments.
    KyrIDimVisualization_var visualization1(element1.get()), visualization2(element2.get());
    if (!KyrCheckPointer(representation.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (!KyrCheckPointer(element1.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (!KyrCheckPointer(visualization1.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // The second element is optional: null passes, but one that is given must offer a
    // visualization just like the first. The two visualization handles serve only for these tests;
    // later steps work on the elements themselves.
    if (element2 && !KyrCheckPointer(visualization2.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // Type 20 is refused here, while nothing has been created yet and there is nothing to undo.
    if (!KyrCheckBool(type != 20, "")) return nullptr;

    // 4. From here on host errors pass on to the caller, the call's references released on the way.
    GkxTkCompatCtx guard;
    KyrDimMath math;
    representation->GetDimMath(index, math);
    KyrIDimCst_var constraint;
    KyrBaseUnknown_var source;
    {
        // GetElements hands out the elements along with the constraint, but only the constraint is
        // wanted. The inner scope drops the element references at once.
        KyrBaseUnknown_var e1, e2, e3;
        math.GetElements(constraint, e1, e2, e3);
    }
    source = constraint.get();
    // Strength 0 belongs to a dimension found through a constraint, 6 to one found through the
    // extension. Both the dressing and the build receive it, so it must be final before step 7.
    KyrDrwDimStrength strength = KyrDrwDimStrength(0);
    KyrUnicodeString identifier;
    // 5. Without a constraint, the application dimension of a drafting extension of the math.
    if (!constraint) {
        const std::unique_ptr<KyrDimMathDftDim> extension = KyrDimMathDftDim::Of(math);
        KyrBaseUnknown_var appDimension;
        // A math without an extension, or an extension that yields no application dimension,
        // leaves the source null and ends quietly at step 6.
        if (extension && SUCCEEDED(extension->GetAppDimension(appDimension))) {
            KyrIPnxParm_var parameter(appDimension.get());
            source = parameter.get();
            // A parameter of the owner's own container is copied: the dimension stands for a parameter of its own.
            KyrISpecObject_var parameterFeature(parameter.get());
            KyrISpecObject_var ownerFeature(GetFactoryTargetView().get());
            // The copy needs the parameter, its feature and the owner's feature. If one is
            // missing, or the two containers differ, the parameter itself remains the source.
            if (parameter && parameterFeature && ownerFeature) {
                KyrBaseUnknown_var parameterContainer = KyrAdopt(parameterFeature->GetFeatContainer());
                KyrBaseUnknown_var ownerContainer = KyrAdopt(ownerFeature->GetFeatContainer());
                if (ownerContainer && ownerContainer->IsEqual(parameterContainer.get())) {
                    KyrBaseUnknown_var copy = KyrAdopt(InstanciateForCopy(parameterFeature.get(), KyrUnicodeString(),
                                                                          nullptr, "KyrISpecObject", nullptr));
                    // A copy that cannot be made is no failure: the original parameter is kept.
                    if (copy) source = copy;
                }
            }
            identifier = extension->GetIdentifier();
            // This asks the source for its constraint interface. A source without one leaves the
            // constraint null, in which case no generated source is set later and the graphic
            // limit gets a null handler.
            constraint = source.get();
            strength = KyrDrwDimStrength(6);
        }
    }
    // 6. Nothing to stand for: no dimension, no message.
    if (!source) return nullptr;

    // 7. The feature, dressed and aggregated.
    KyrISpecObject_var spec = CreateNewFeatInstance();
    KyrIDrwDimDimension_var dimension(spec.get());
    // A missing feature or dimension interface only skips the dressing here; the checks of step 8
    // turn it into a null result.
    if (dimension) {
        Dress(dimension.get(), source.get(), type, 1, strength);
        Aggregate(spec.get());
    }
    // 8. What the rest needs; a dimension already aggregated goes again when it cannot be completed.
    KyrBaseUnknown_var owner = GetFactoryTargetView();
    KyrIView_var view(owner.get());
    KyrISpecObject_var viewFeature(owner.get());
    // The container of the view's feature acts as the drafting factory that makes the information
    // object in step 9.
    KyrIDrwFactory_var drafting =
        viewFeature ? KyrIDrwFactory_var(KyrAdopt(viewFeature->GetFeatContainer()).get()) : nullptr;
    // A dimension that cannot be completed or built leaves the drawing as it was (one whose source the information
    // refuses is removed through its life cycle instead).
    auto removeAggregated = [&] {
        // The test is needed because step 8 also calls this when no feature was created at all.
        if (spec) KyrAnnModelToolbox::DeleteSpec(spec.get());
    };
    // The chain stops at the first null pointer, so the checks after it are not run. Past this
    // point the dimension, the feature, the view's feature and the drafting factory can be used
    // without further tests.
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(viewFeature.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(drafting.get(), KYR_CHECK_NULL_HANDLER)) {
        removeAggregated();
        return nullptr;
    }

    // 9 to 15. The generated-dimension information, when the drawing can make one.
    KyrMathTransformation transformation;
    KyrBaseUnknown_var made;
    KyrIDftGenDimInfo_var info;
    // A drawing that cannot make the information is no failure: the whole block is skipped and the
    // description gets the transformation as it was constructed.
    if (SUCCEEDED(drafting->CreateDrwObject(IID_KyrIDftGenDimInfo, made))) info = made.get();
    if (info) {
        // The attribute has to be added before its key can be fetched, and the key is what
        // SetSpecObject needs to store the information under "GenDimInfo".
        KyrISpecAttribute_var attribute = KyrAdopt(spec->AddAttribute("GenDimInfo", KyrSpecKindComponent, 1));
        KyrISpecObject_var infoFeature(info.get());
        if (attribute && infoFeature) {
            KyrISpecAttrAccess_var access(spec.get());
            KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey("GenDimInfo")) : nullptr;
            if (key) access->SetSpecObject(key, infoFeature);
        }
        attribute = nullptr;
        if (instance) {
            KyrBaseUnknown_var link1 = LinkOf(element1, product, instance), link2;
            // The second link is tried only after the first succeeded, so it is never set alone.
            // If element1 is not linkable no links are set; if only element2 is not, the first is
            // set with a null second.
            if (link1 && element2) link2 = LinkOf(element2, product, instance);
            if (link1) info->SetGeneratedLinks(link1.get(), linkObject, link2.get());
        }
        KyrBaseUnknown* held = nullptr;
        // After a failure the pointer is reset, so that whatever the call left in it is not
        // adopted.
        if (FAILED(dimension->GetConstraintOrParameter(held))) held = nullptr;
        KyrBaseUnknown_var heldSource = KyrAdopt(held);
        KyrISpecObject_var constraintFeature(constraint.get());
        // The source is recorded only when the dimension does not already hold a constraint or
        // parameter of its own and the constraint is a feature.
        if (!heldSource && constraintFeature) {
            KyrBaseUnknown_var target(constraintFeature.get());
            KyrISpecObject_var father = KyrAdopt(constraintFeature->GetFather());
            // A father that is a connection is recorded in place of the constraint; with another
            // father, or none, the constraint itself is the target.
            if (father && KyrIConnection_var(father.get())) target = father.get();
            if (FAILED(info->SetGeneratedSource(target.get()))) {
                // The information is let go before the feature is removed, so no handle to it
                // outlives the removal.
                info = nullptr;
                if (LifeCycleObject_var life = spec.get()) life->remove(0);
                return nullptr;
            }
        }
        info->SetGeneratedIdentifier(identifier);
        KyrMathTransformation* given = nullptr;
        info->GetViewTransformation(given);
        // The matrix arrives as a heap object that this method owns: its value is copied, then it
        // is deleted. Null means that there is none and keeps the transformation unchanged.
        if (given) {
            transformation = *given;
            delete given;
        }
        info = nullptr;
    }

    // 16, 17. The description, its graphic limit, and the build.
    KyrGenDimDescription description(representation, index, type, owner, &transformation, nullptr);
    KyrDrwDimGraphicLimit limit(owner, KyrIAnnDimConstraintGeomHandler_var(constraint.get()));
    // The limit is applied before the mode is read and the build runs, so both work on the limited
    // description.
    limit(description);
    const int mode = description.GetMode();
    if (KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension.get())) {
        // The block must be selected before the mode is written to its DimType slot. A dimension
        // without the early interface skips this and is still built.
        early->SelectBlock("DimInst");
        early->SetInt(mode, DimensionInstanceBlock.DimType().SlotIndex);
    }
    const HRESULT built = BuildDimension(dimension.get(), type, owner.get(), _definition, strength,
                                         KyrDrwDimRepresentationMode(3), description, nullptr, 1, 0);
    if (FAILED(built)) {
        removeAggregated();
        return nullptr;
    }
    // The feature is set in context only after a successful build, so a dimension that gets
    // removed never reaches this call.
    SetInContext(spec.get(), 0);
    return dimension;
}
