/*
 * Creates, regenerates and describes the dimensions of a drawing view. Regeneration searches the
 * generating object for the representation that stands for a dimension, builds a description from
 * it, accepts or changes the dimension type, settles which object displays the dimension, writes
 * points and value back, and connects the result. These steps build on one another, so their order
 * matters. The search takes the sought object in a handle and answers through that same handle,
 * which becomes null when nothing matches. Descriptions returned as plain pointers are newly
 * allocated and belong to the caller.
 */
#include "KyrEAnnViewLegacyServices.h"

#include <memory>

#include "IDMCurve2D.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnSelection.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimContext.h"
#include "KyrDimContextDftDim.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimSolution.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwBagOfItems.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimension.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrGenDimDescription.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIAnnViewSpec.h"
#include "KyrICst.h"
#include "KyrICstFactory.h"
#include "KyrICstInternal.h"
#include "KyrIContainer.h"
#include "KyrIDftGen3DTransfoStable.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDimVisualization.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimValue.h"
#include "KyrIEarlySpec.h"
#include "KyrILinkableObject.h"
#include "KyrIMechanicalProperties.h"
#include "KyrIParmAsStored.h"
#include "KyrIParmTolerance.h"
#include "KyrISketch.h"
#include "KyrISpecAttribute.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation.h"
#include "KyrPrtThread.h"
#include "KyrSkmRestrictedServices.h"
#include "LgcDimensionFactory.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrEAnnViewLegacyServices");

// The extension is attached to three object types, so GetImpl() can be any of them. That is why
// the methods ask it for the interface they need and test the answer before going on.
KyrImplementExtension(KyrEAnnViewLegacyServices, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

namespace {
// The dimension context and solution of a representation search, deleted through their bases.
class SearchContext : public KyrDimContext {
public:
    ~SearchContext() override = default;
};
class SearchSolution : public KyrDimSolution {
public:
    SearchSolution(const KyrDimContext* context, KyrBaseUnknown* container) : KyrDimSolution(context, container) {}
    ~SearchSolution() override = default;
};

// The context code of a drafting dimension type for a dimension-context extension.
int ContextCodeOf(int dimensionType) {
    // Types 2 and 11 share code 6, and a type not listed falls to 0: 11 gives 6, while 9 gives 0.
    // The code is used solely for searches with creation type 6.
    switch (dimensionType) {
        case 0:
            return 2;
        case 2:
        case 11:
            return 6;
        case 4:
            return 7;
        case 5:
            return 13;
        case 14:
            return 16;
        default:
            return 0;
    }
}

// The plane of the view, taken through the inverse of the transformation when one is given.
KyrMathPlane SupportPlane(const KyrBaseUnknown_var& view, const KyrMathTransformation* transformation) {
    KyrMathPlane plane;
    KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(view.get()), plane);
    if (transformation) {
        // The inverse brings the view plane back into the space the transformation starts from. If
        // the transformation shifts by (10, 0, 0), a plane origin of (0, 0, 0) becomes (-10, 0,
        // 0). The two directions go through as vectors, not as points.
        const KyrMathTransformation inverse = transformation->Inverse();
        plane = KyrMathPlane(inverse * plane.GetOrigin(), inverse * KyrMathVector(plane.GetFirstDirection()),
                             inverse * KyrMathVector(plane.GetSecondDirection()));
    }
    return plane;
}

// The first value of a feature attribute, with whether the attribute exists at all.
KyrBaseUnknown_var FirstValueOf(KyrISpecObject* feature, const char* name, bool& exists) {
    KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute(name));
    // The flag separates a missing attribute from one that is there but empty: both return null,
    // yet Describe chooses its source of information by the flag.
    exists = attribute != nullptr;
    if (!attribute || attribute->GetListSize() < 1) return nullptr;
    // Positions in the attribute's list start at 1, so this is the first entry.
    KyrISpecObject_var first = KyrAdopt(attribute->GetSpecObject(1));
    return KyrBaseUnknown_var(first.get());
}

// The dimension's constraint as a constraint-geometry handler; null when it has none.
KyrIAnnDimConstraintGeomHandler_var ConstraintOf(const KyrIDrwDimDimension_var& dimension) {
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    // The call above hands back a plain pointer with a reference on it. Adopting it releases that
    // reference when this method ends, while the returned handle keeps its own.
    KyrBaseUnknown_var held = KyrAdopt(holder);
    return KyrIAnnDimConstraintGeomHandler_var(held.get());
}

// Whether the parameter's tolerance goes onto the dimension doubled: a radius-or-diameter constraint (13) without
// its radius flag and with fewer than two values, or a cylinder-radius constraint (2, 6) without its radius flag.
bool ToleranceDoubled(const KyrIAnnDimConstraintGeomHandler_var& handler) {
    const int type = handler->GetConstraintType();
    if (type == 13) {
        if (handler->GetConstraintBoolean()) return false;
        // The count starts at 1, so a constraint for which the call below writes nothing is taken
        // as having a single value, and its tolerance is doubled. A count of 2 or more leaves the
        // tolerance as it is.
        int count = 1;
        handler->GetConstraintCodedInteger(count, 0x4000);
        return count < 2;
    }
    if (type == 2 || type == 6) {
        // The constraint type alone does not decide for types 2 and 6: the object type behind the
        // constraint must also be the cylinder radius. When it cannot be read, the answer is no
        // doubling.
        KyrICstInternal_var internal(handler.get());
        if (!internal) return false;
        KyrISpecObject_var feature(internal->GetCstObjectType().get());
        if (!feature || feature->GetType() != KyrUnicodeString(KyrCstVal_Type_CylinderRadius)) return false;
        return !handler->GetConstraintBoolean();
    }
    return false;
}

// The tolerance set on the parameter of the dimension's constraint, added to the dimension (upper value first).
void CopyParameterTolerance(const KyrIDrwDimDimension_var& dimension) {
    // Each test here and below leaves the dimension untouched when it fails: no value, another
    // class of dimension, HasTolerances answering false, no constraint, or a parameter without a
    // tolerance set.
    if (!dimension->GetValue() || !dimension->IsAKindOf("KyrDrwDimDimension")) return;
    auto* own = dynamic_cast<KyrDrwDimension*>(dimension.get());
    if (!own || !own->HasTolerances()) return;
    KyrIAnnDimConstraintGeomHandler_var handler = ConstraintOf(dimension);
    if (!handler) return;
    KyrIPnxParm_var parameter = handler->GetConstraintValueParameter();
    KyrIParmAsStored_var stored(parameter.get());
    KyrIParmTolerance_var tolerance(parameter.get());
    if (!stored || !tolerance || tolerance->IsToleranceSet() == 0) return;
    double a = tolerance->GetUpperTolerance(), b = tolerance->GetLowerTolerance();
    // Both bounds are scaled together, so 0.1 and -0.05 become 0.2 and -0.1 before they are put on
    // the dimension.
    if (ToleranceDoubled(handler)) {
        a *= 2.0;
        b *= 2.0;
    }
    own->AddTolerance(a, b, 1, 0);
}

// The generation description of a generated dimension, as the operations that regenerate it need it (its
// status included); null when none can be made.
std::unique_ptr<KyrGenDimDescription> Describe(KyrEAnnViewLegacyServices& services, KyrDrwDimType type,
                                               KyrISpecObject_var dimension, KyrBaseUnknown_var source,
                                               KyrBaseUnknown_var view, double* position) {
    if (!dimension) return nullptr;
    // Both the index and the source are overwritten by the search below when it succeeds. The
    // source is a copy of the caller's handle, so the caller still holds the object it passed in.
    int index = 1;
    std::unique_ptr<KyrMathTransformation> transformation;
    KyrBaseUnknown_var generating, second;
    std::unique_ptr<KyrUnicodeString> identifier;

    // Two attributes can name the generating object, and GenDimInfo takes precedence as soon as it
    // exists, even when its list is empty. With neither, the generating object stays null, the
    // search has no container to look in, and the method ends by returning null.
    bool hasInfo = false, hasDescribed = false;
    KyrBaseUnknown_var record = FirstValueOf(dimension.get(), "GenDimInfo", hasInfo);
    if (hasInfo) {
        if (KyrIDftGenDimInfo_var info(record.get()); info) {
            KyrBaseUnknown_var first, other;
            // A null first element ends the work at once. If the call fails but still gives a
            // first element, the generating object stays null and the search below finds nothing.
            const HRESULT asked = info->GetGeneratingElements(first, &other);
            if (!first) return nullptr;
            if (SUCCEEDED(asked)) {
                generating = first;
                // An object marked as hidden in drawings gets no dimension description, so
                // regenerating its dimension fails in RegenerateDimension.
                if (KyrIMechanicalProperties_var properties(generating.get());
                    properties && properties->IsHiddenInDrawings() != 0)
                    return nullptr;
                if (KyrISpecObject_var asFeature(other.get()); asFeature) second = KyrBaseUnknown_var(asFeature.get());
            }
            if (KyrIAnnDraftingContext_var drafting(view.get()); drafting) {
                // The matrix is filled in a temporary and kept only on success. A failed call
                // leaves the transformation null, which makes the search use the view plane
                // unchanged.
                auto given = std::make_unique<KyrMathTransformation>();
                if (SUCCEEDED(drafting->GetGenDimData(info, *given))) transformation = std::move(given);
            }
            KyrUnicodeString text;
            if (SUCCEEDED(info->GetGeneratedIdentifier(text))) identifier = std::make_unique<KyrUnicodeString>(text);
        }
    } else {
        KyrBaseUnknown_var described = FirstValueOf(dimension.get(), "GenDimDescribedObject", hasDescribed);
        if (hasDescribed) {
            generating = described;
            bool hasStable = false;
            KyrBaseUnknown_var stable = FirstValueOf(dimension.get(), "3DStable", hasStable);
            if (stable) {
                // The build comes before the transformation is read, so that the matrix taken
                // below reflects the result of that build.
                if (KyrISpecObject_var stableFeature(stable.get()); stableFeature) stableFeature->Build();
                if (KyrIDftGen3DTransfoStable_var giving(stable.get()); giving) {
                    transformation = std::make_unique<KyrMathTransformation>();
                    giving->GetTransformation(*transformation);
                }
            }
        }
    }

    // Creation type 0 stands when the dimension offers no model interface. The value matters in
    // the search, where 6 selects the comparison by application dimension and other values the
    // comparison by constraint.
    int creationType = 0;
    if (KyrIDrwDimDimensionMdl_var model(dimension.get()); model) creationType = model->GetCreationType();

    // The source goes in as the object to look for and comes back as the representation found, or
    // null. From here on it must not be read as the constraint or dimension the caller supplied.
    services.FindDimensionRepresentation(view, generating, source, &index, type, creationType, identifier.get(),
                                         second, transformation.get());
    identifier.reset();

    if (KyrIDrwDimDimension_var asDimension(dimension.get()); asDimension) {
        // Tolerances are copied after the adjustment has succeeded, since a dimension that could
        // not be adapted to the generating object keeps its own.
        if (SUCCEEDED(KyrDrwDimServices::AdjustDim(generating, asDimension, type, ConstraintOf(asDimension))))
            CopyParameterTolerance(asDimension);
    }

    // A search without a match left the source null, so this test is where a failed search turns
    // into a null description.
    KyrIDimRepresentation_var representation(source.get());
    if (!representation) return nullptr;
    auto description = std::make_unique<KyrGenDimDescription>(representation, index, type, view,
                                                              transformation.get(), nullptr);
    transformation.reset();
    // The position is a pair, x at 0 and y at 1. Without one the dimension line stays where the
    // representation puts it.
    if (position) description->MoveDimensionLine(KyrMathPoint2D(position[0], position[1]));

    // Thread text concerns types 9 and 11, the two diameter kinds that CheckRegeneratedType lets
    // change into each other. A text already on the dimension asks for a fresh one from the
    // generating thread, while an empty text is passed on empty, so a dimension without thread
    // text does not gain one here.
    if ((type == 9 || type == 11)) {
        if (KyrIDrwDimDimensionMdl_var model(dimension.get()); model) {
            KyrUnicodeString text;
            model->GetStringValue(text);
            if (!text.IsEmpty() && generating) {
                if (KyrIPrtTechResThread_var thread(generating.get()); thread) {
                    thread->GetThreadDescription(text);
                } else if (KyrIPrtThreadStandard_var standard(generating.get()); standard) {
                    // A standard thread is asked for its description only when its definition
                    // check answers nonzero. Otherwise the text read from the dimension is kept.
                    int defined = 0;
                    standard->CheckDefinition(defined);
                    if (defined != 0) standard->GetDescription(text);
                }
            }
            description->SetStringValue(text);
        }
    }
    return description;
}
}  // namespace

// Builds a new bag around the host on each call, so two calls give two separate bags. A host that
// is not a view gives E_FAIL and leaves the caller's handle as it was.
HRESULT KyrEAnnViewLegacyServices::GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) {
    KyrIView_var view(GetImpl());
    if (!view) return E_FAIL;
    // Adopting takes over the reference the new object starts with. A plain assignment would add a
    // second one and the bag would not be freed.
    KyrSmartPtr<KyrDrwBagOfItems> made = KyrAdopt(new KyrDrwBagOfItems(KyrBaseUnknown_var(GetImpl())));
    bag = KyrIDrwBagOfItems_var(made.get());
    return S_OK;
}

// Mode 1 makes a measured constraint and mode 2 a constraining one, both with the given value;
// another mode gives null. The first element is required, whereas the second and third may be null
// and are passed on as such.
KyrBaseUnknown_var KyrEAnnViewLegacyServices::CreateConstraint(int constraintType, const KyrBaseUnknown_var& element1,
                                                               const KyrBaseUnknown_var& element2,
                                                               const KyrBaseUnknown_var& element3, double value,
                                                               int mode) {
    if (!KyrCheckPointer(element1.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrICstFactory_var factory(GetImpl());
    if (!KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (mode == 1)
        return factory->CreateConstraint(constraintType, element1.get(), element2.get(), element3.get(),
                                         KyrCstVal_Mode_Measured, value);
    if (mode == 2)
        return factory->CreateConstraint(constraintType, element1.get(), element2.get(), element3.get(),
                                         KyrCstVal_Mode_Constrained, value);
    return nullptr;
}

// Makes a measured constraint from one to three selections and records their associativity on it.
// The elements array must hold at least as many entries as there are selections. No selections,
// more than three, a null array, or a result that is not a dimensional constraint all give null.
KyrIDimCst_var KyrEAnnViewLegacyServices::CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType,
                                                                     KyrBaseUnknown* support,
                                                                     const KyrListPtrKyrAnnSelection& selections,
                                                                     KyrAnnAssociativity* associativity,
                                                                     KyrBaseUnknown_var* elements,
                                                                     const KyrAnnDescription& description) {
    const int n = selections.Size();
    if (n < 1) return nullptr;
    KyrICstFactory_var factory(support);
    if (!KyrCheckPointer(factory.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // The direction runs from the description's second point to its first.
    const KyrMathPoint2D p1 = description.GetPoint(1), p2 = description.GetPoint(2);
    // With a first point at (10, 5) and a second at (4, 5) the direction is (6, 0), pointing from
    // the second towards the first. Swapping the points would turn it round.
    const KyrMathDirection2D direction(p1.GetX() - p2.GetX(), p1.GetY() - p2.GetY());
    // This call receives the array before its entries are read below, so an element it replaces is
    // the one that gets constrained.
    KyrDrwDimServices::GetAccurateElementsForCst(constraintType, KyrISpecObject_var(support), elements, associativity,
                                                 direction);
    KyrBaseUnknown_var made;
    if (elements && n <= 3) {
        // Only as many entries are read as there are selections: with two, elements[0] and
        // elements[1] are used and the third argument is null.
        KyrBaseUnknown* e1 = elements[0].get();
        KyrBaseUnknown* e2 = n >= 2 ? elements[1].get() : nullptr;
        KyrBaseUnknown* e3 = n >= 3 ? elements[2].get() : nullptr;
        made = factory->CreateConstraint(constraintType, e1, e2, e3, KyrCstVal_Mode_Measured, 0.0);
    }
    KyrIDimCst_var constraint(made.get());
    if (!constraint) return nullptr;
    KyrICst_var cst(constraint.get());
    if (!KyrCheckPointer(cst.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // Orientation and side are fixed here for type 7, so its caller has no say in them. Other
    // types keep what the factory gave them.
    if (constraintType == 7) {
        cst->SetCstAttribute(KyrCstAttr_Orientation, KyrCstVal_Orient_Same, 1);
        cst->SetCstAttribute(KyrCstAttr_Side, KyrCstVal_Side_Positive, 1);
    }
    KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
    // Associativity is written last because it needs the finished constraint, reached here through
    // its geometry handler.
    KyrDrwDimBuildToolbox::PutAssoToCst(selections, description, handler, associativity, dimensionType);
    return constraint;
}

// The new point goes into the host itself, which must therefore be a sketch. A null curve or a
// host of another kind gives null.
KyrISpecObject_var KyrEAnnViewLegacyServices::CreatePointOnCurve(IDMCurve2D* curve, double parameter) {
    if (!KyrCheckPointer(curve, "")) return nullptr;
    KyrISketch_var sketch(GetImpl());
    if (!KyrCheckPointer(sketch.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return KyrSkmRestrictedServices::CreatePointOnCurve(sketch.get(), curve, parameter);
}

// Looks in the solution of the generating object for the entry that stands for the dimension
// passed in. On a match that handle becomes the entry's representation and the index its position;
// otherwise the handle becomes null and the index keeps its old value. The caller must keep its
// own copy if it still needs the original object.
void KyrEAnnViewLegacyServices::FindDimensionRepresentation(KyrBaseUnknown_var view,
                                                            KyrBaseUnknown_var generatingObject,
                                                            KyrBaseUnknown_var& dimension, int* index,
                                                            int dimensionType, int creationType,
                                                            KyrUnicodeString* identifier,
                                                            KyrBaseUnknown_var secondSelection,
                                                            KyrMathTransformation* transformation) {
    std::unique_ptr<KyrDimContext> context = std::make_unique<SearchContext>();
    // The extra search data is meant for creation type 6 and needs a real view. Without one the
    // search still runs, but on the plain context.
    if (creationType == 6 && view && KyrIView_var(view.get())) {
        auto extension = std::make_unique<KyrDimContextDftDim>(ContextCodeOf(dimensionType), view.get());
        if (dimension) extension->SetAppDimension(dimension.get());
        if (KyrISpecObject_var first(generatingObject.get()); first)
            extension->SetSelection(1, first.get(), nullptr, nullptr);
        if (KyrISpecObject_var other(secondSelection.get()); other)
            extension->SetSelection(2, other.get(), nullptr, nullptr);
        if (identifier) extension->SetIdentifier(identifier);
        context->SetCtxExtension(extension.get());
    }

    const KyrMathPlane plane = SupportPlane(view, transformation);
    context->SetSupports(1, &plane);

    bool found = false;
    KyrISpecObject_var generatingFeature(generatingObject.get());
    // The container comes from the generating object as a feature. When there is no such feature
    // or container, the whole search is skipped and the dimension handle ends up null.
    KyrBaseUnknown_var container = generatingFeature ? KyrAdopt(generatingFeature->GetFeatContainer()) : nullptr;
    if (container) {
        std::unique_ptr<KyrDimSolution> solution = std::make_unique<SearchSolution>(context.get(), container.get());
        // The flags are set before the solution is filled, because they tell the visualization
        // what to deliver: both the elements and the dimension mathematics that are read below.
        solution->GetFlags().SetFlags(KyrDimSolution::M_ELEMENTS + KyrDimSolution::M_DIMMATH);
        if (KyrIDimVisualization_var visualization(generatingObject.get()); visualization) {
            visualization->FillDimSolution(*solution);
            const int n = solution->GetNumberOfDimMath();
            // For creation type 6 only entry 0 is examined, and it must name the same application
            // dimension. With no entries the other branch is taken, where the loop simply does not
            // run.
            if (creationType == 6 && n > 0) {
                KyrDimMath math;
                KyrBaseUnknown_var representation;
                solution->GetDimMath(0, math);
                solution->GetDimRepresentation(0, representation);
                KyrDimMathExt* extension = nullptr;
                // The class is checked before the static_cast below, which does no check of its
                // own. An extension of another class counts as no match.
                if (SUCCEEDED(math.GetMathExtension(extension)) && extension &&
                    extension->IsA() == KyrDimMathDftDim::ClassName()) {
                    KyrBaseUnknown_var application;
                    if (SUCCEEDED(static_cast<KyrDimMathDftDim*>(extension)->GetAppDimension(application)) &&
                        dimension && application && dimension->IsEqual(application.get())) {
                        dimension = representation;
                        if (index) *index = 0;
                        found = true;
                    }
                }
                // The extension is freed here on both outcomes, match or not. It is still null
                // when none was delivered, and deleting null does nothing.
                delete extension;
            } else {
                // Entries are tried from last to first, so when several carry the same constraint
                // the highest index wins. With three entries the order is 2, 1, 0.
                for (int i = n - 1; i >= 0 && !found; --i) {
                    KyrDimMath math;
                    KyrBaseUnknown_var representation;
                    solution->GetDimMath(i, math);
                    solution->GetDimRepresentation(i, representation);
                    KyrIDimCst_var constraint;
                    KyrBaseUnknown_var e1, e2, e3;
                    math.GetElements(constraint, e1, e2, e3);
                    // IsEqual compares the objects behind the handles. Comparing addresses could
                    // miss a match, since two interfaces of one object may have different
                    // pointers.
                    if (dimension && constraint && dimension->IsEqual(constraint.get())) {
                        dimension = representation;
                        if (index) *index = i;
                        found = true;
                    }
                }
            }
        }
        // The solution was built on a pointer to the context, so it must be destroyed first.
        // Swapping the two resets would leave it with a dangling pointer during its destruction.
        solution.reset();
    }
    context.reset();
    if (!found) dimension = nullptr;
}

// Describes a representation that is already known, without any search. A null index means entry
// 0, and a null position leaves the dimension line in place. An object that is not a
// representation gives null.
KyrAnnDescription* KyrEAnnViewLegacyServices::CreateDescriptionFromRepresentation(KyrBaseUnknown* representation,
                                                                                 int* index, KyrDrwDimType type,
                                                                                 const KyrMathPoint2D* position,
                                                                                 KyrMathTransformation* transformation) {
    KyrIDimRepresentation_var asRepresentation(representation);
    if (!asRepresentation) return nullptr;
    KyrGenDimDescription generated(asRepresentation, index ? *index : 0, type,
                                   KyrBaseUnknown_var(KyrIView_var(GetImpl()).get()), transformation, nullptr);
    if (position) generated.MoveDimensionLine(*position);
    // Only the base part is copied, so the caller gets a plain description without the generation
    // data, and must delete it.
    return new KyrAnnDescription(static_cast<const KyrAnnDescription&>(generated));
}

// Does the same as the method above for a dimension whose representation still has to be found.
// The position, when given, must hold two numbers.
KyrAnnDescription* KyrEAnnViewLegacyServices::CreateGeneratedDimensionDescription(KyrDrwDimType type,
                                                                                 KyrISpecObject_var dimension,
                                                                                 KyrBaseUnknown_var source,
                                                                                 KyrBaseUnknown_var view,
                                                                                 double* position) {
    std::unique_ptr<KyrGenDimDescription> described = Describe(*this, type, dimension, source, view, position);
    if (!described) return nullptr;
    return new KyrAnnDescription(static_cast<const KyrAnnDescription&>(*described));
}

// Rebuilds a generated dimension from its source. A failure stops the sequence at that step, and
// what the earlier steps changed stays changed.
HRESULT KyrEAnnViewLegacyServices::RegenerateDimension(const KyrIDrwDimDimension_var& dimension,
                                                      const KyrBaseUnknown_var& source) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(source.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const KyrDrwDimType t = static_cast<KyrDrwDimType>(dimension->GetDimType());
    std::unique_ptr<KyrGenDimDescription> description =
        Describe(*this, t, KyrISpecObject_var(dimension.get()), source, KyrBaseUnknown_var(GetImpl()), nullptr);
    if (!KyrCheckPointer(description.get(), "")) return E_UNEXPECTED;
    // The type may change here, for example from 5 to 7, so this check has to come before the
    // description is applied.
    HRESULT s = CheckRegeneratedType(dimension, description.get(), t);
    if (s >= 0) {
        KyrIView_var view(GetImpl());
        // Finding the father also sets the view mode and, outside a system, makes the dimension a
        // component of the view. That happens before the library element is built.
        KyrBaseUnknown_var father = GetVisualisationFather(dimension.get(), view.get());
        // The source is still the caller's constraint here, because Describe worked on a copy of
        // the handle. The limits change the description, so they must be applied before it is
        // written to the dimension.
        KyrDrwDimGraphicLimit limit(KyrBaseUnknown_var(GetImpl()), KyrIAnnDimConstraintGeomHandler_var(source.get()));
        limit(*description);
        s = ApplyDescriptionToDimension(dimension, description.get());
        if (s >= 0) s = ConnectToFather(KyrBaseUnknown_var(dimension.get()), father);
    }
    return s;
}

// Accepts a description whose type equals the dimension's, and switches the dimension within the
// pairs 5 and 7 or 9 and 11. Type 5 with a description of 7 becomes 7 and succeeds; type 5 with a
// description of 9 fails. A description status of 0 or a dimension type of 20 is refused
// beforehand.
HRESULT KyrEAnnViewLegacyServices::CheckRegeneratedType(const KyrIDrwDimDimension_var& dimension,
                                                       KyrGenDimDescription* description, KyrDrwDimType type) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(description, "")) return E_UNEXPECTED;
    if (static_cast<int>(description->GetStatus()) == 0 || type == 20) return E_FAIL;
    const int n = description->GetMode();
    if (n == type) return S_OK;
    const bool radiusKinds = (type == 5 && n == 7) || (type == 7 && n == 5);
    const bool diameterKinds = (type == 9 && n == 11) || (type == 11 && n == 9);
    if (!radiusKinds && !diameterKinds) return E_FAIL;
    // AdjustDimType is given the early specification of the dimension line, so a line without one
    // ends the method before the type is touched.
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIEarlySpec_var early(line.get());
    if (!KyrCheckPointer(early.get(), "")) return E_UNEXPECTED;
    KyrIEarlySpec* linesEarly = early.get();
    if (KyrDrwDimServices::AdjustDimType(dimension.get(), static_cast<KyrDrwDimType>(n), linesEarly) < 0)
        return E_FAIL;
    return S_OK;
}

// Gives the object that displays the dimension: its dimension system when it is in one, otherwise
// the view. The view may be null as long as a system is found.
KyrBaseUnknown_var KyrEAnnViewLegacyServices::GetVisualisationFather(KyrIDrwDimDimension* dimension, KyrIView* view) {
    if (!KyrCheckPointer(dimension, "")) return nullptr;
    dimension->SetViewMode(1);
    if (KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(KyrIDrwDimDimension_var(dimension)); system)
        return KyrBaseUnknown_var(system.get());
    if (!KyrCheckPointer(view, "")) return nullptr;
    // A view takes the dimension among its components (a dimension it already holds stays), and is the
    // container of its components.
    if (KyrISpecObject_var feature(dimension); feature && !view->IsComponent(feature.get()))
        view->AddComponent(feature.get());
    return KyrBaseUnknown_var(view);
}

// Writes the description into the dimension and creates the library element that represents it.
// All parts are fetched and tested before the first write, so a missing part leaves the dimension
// as it was.
HRESULT KyrEAnnViewLegacyServices::ApplyDescriptionToDimension(const KyrIDrwDimDimension_var& dimension,
                                                              KyrAnnDescription* description) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(description, "")) return E_UNEXPECTED;
    KyrISpecObject_var feature(dimension.get());
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwAccessContainer_var container(KyrAdopt(feature->GetFeatContainer()).get());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    if (!KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* answered = nullptr;
    // The pointer is cleared after a failed call so that the adoption below does not take over a
    // leftover value. The cast to KyrIContainer matches the interface asked for.
    if (FAILED(container->GetLgcContainer(IID_KyrIContainer, &answered))) answered = nullptr;
    KyrBaseUnknown_var model = KyrAdopt(static_cast<KyrIContainer*>(answered));
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;

    int version = 0;
    if (FAILED(KyrDrwAnnComponentServices::GetVersionNumber(dimension.get(), version))) version = 0;
    // This object is not used by name afterwards, but it lives to the end of the method and so
    // spans the creation and update of the library element.
    LgcTextGpVersionner versionner(version);

    // The value comes from the dimension and is put into the description below, so the dimension's
    // own value prevails over the one the description carried.
    const double v = value->GetValue();
    KyrMathPoint2D points[7];
    description->GetPoints(points);
    double p[6][2];
    // Points 0 to 2 go to the dimension line and 3 to 5 to the extension line. The array has room
    // for a seventh, which is not copied.
    for (int k = 0; k < 6; ++k) {
        p[k][0] = points[k].GetX();
        p[k][1] = points[k].GetY();
    }
    line->SetPoints(p[0], p[1], p[2]);
    extension->SetPoints(p[3], p[4], p[5]);
    description->SetValue(v);

    // The current state goes into the description before the element is created from it. The
    // element is then attached to the dimension, and only after that can ModifyLgcObject work, as
    // it is handed nothing but the dimension.
    KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(dimension, *description);
    KyrBaseUnknown_var element = LgcDimensionFactory::CreateLgcDimension(model.get(), *description);
    if (!KyrCheckPointer(element.get(), "")) return E_UNEXPECTED;
    KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.get()),
                                             KyrILinkableObject_var(element.get()));
    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(dimension);
    return S_OK;
}

// The connection is made first, so the father is already linked when the creation event goes out.
HRESULT KyrEAnnViewLegacyServices::ConnectToFather(KyrBaseUnknown_var dimension, const KyrBaseUnknown_var& father) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(father.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(KyrDibVisuEventsToolbox::Connect(father.get(), dimension.get()) >= 0, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(KyrDibVisuEventsToolbox::DispatchCreate(dimension.get(), father.get()) >= 0, ""))
        return E_UNEXPECTED;
    return S_OK;
}

// Fills the caller's description in one of three ways: mode 17 from the stored lines and value,
// mode 15 likewise but with the line moved to the position, and mode 25 by searching for the
// representation. Another mode returns S_OK and leaves the description alone.
HRESULT KyrEAnnViewLegacyServices::ComputeDimensionDescription(int mode, KyrBaseUnknown_var value,
                                                              KyrBaseUnknown_var source,
                                                              KyrBaseUnknown_var dimensionLine,
                                                              KyrBaseUnknown_var extensionLine,
                                                              KyrBaseUnknown_var dimension, KyrDrwDimType type,
                                                              double* position, KyrAnnDescription& description) {
    KyrBaseUnknown_var view(KyrIView_var(GetImpl()).get());
    if (mode == 15 || mode == 17) {
        // Starting from zero gives defined points at the origin when the dimension or extension
        // line is absent.
        double p[3][2] = {}, q[3][2] = {};
        if (KyrIDrwDimDimensionLine_var line(dimensionLine.get()); line) line->GetPoints(p[0], p[1], p[2]);
        if (KyrIDrwDimExtensionLine_var extension(extensionLine.get()); extension)
            extension->GetPoints(q[0], q[1], q[2]);
        KyrIDrwDimDimension_var asDimension(dimension.get());
        // An object that is not a dimension gets type 20, the value CheckRegeneratedType refuses.
        const KyrDrwDimType t = static_cast<KyrDrwDimType>(asDimension ? asDimension->GetDimType() : 20);
        KyrIDrwDimValue_var valueObject(value.get());
        const double v = valueObject ? valueObject->GetValue() : 0.0;
        KyrGenDimDescription generated(source, view, t, v, p[0], p[1], p[2], q[0], q[1], q[2], q[2], nullptr);
        if (mode == 15) {
            if (!position) return E_INVALIDARG;
            if (KyrIAnnViewSpec_var spec(view.get()); spec) {
                KyrMathPoint2D shown;
                if (SUCCEEDED(spec->BreakPoint(KyrMathPoint2D(position[0], position[1]), shown))) {
                    // The caller's position is overwritten with the point as shown in the broken
                    // view. If (120, 40) is shown at (90, 40), both the array and the moved line
                    // use (90, 40); if the conversion fails, (120, 40) is used.
                    position[0] = shown.GetX();
                    position[1] = shown.GetY();
                }
            }
            generated.MoveDimensionLine(KyrMathPoint2D(position[0], position[1]));
        }
        description = static_cast<const KyrAnnDescription&>(generated);
        return S_OK;
    }
    if (mode == 25) {
        std::unique_ptr<KyrGenDimDescription> described =
            Describe(*this, type, KyrISpecObject_var(dimension.get()), source, view, position);
        if (!described) return E_FAIL;
        description = static_cast<const KyrAnnDescription&>(*described);
        described.reset();
        // The adjustment for broken views works on the caller's description, so it has to follow
        // the copy.
        KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view.get(), KyrIDrwDimDimension_var(dimension.get()).get(),
                                                              description);
        return S_OK;
    }
    return S_OK;
}

// Reads status and description straight from the dimension and the host view, without a
// representation search. The status pointer may be null.
void KyrEAnnViewLegacyServices::GetGeneratedDimensionStatus(KyrBaseUnknown_var dimension, KyrDrwDimStatus* status,
                                                           KyrAnnDescription& description) {
    KyrGenDimDescription generated(dimension, KyrBaseUnknown_var(KyrIView_var(GetImpl()).get()));
    if (status) *status = generated.GetStatus();
    description = static_cast<const KyrAnnDescription&>(generated);
}

HRESULT KyrEAnnViewLegacyServices::PrepareGeneratedDimension(KyrBaseUnknown* context, KyrBaseUnknown* feature,
                                                            KyrBaseUnknown*, int&, KyrDrwDimType, int,
                                                            const KyrUnicodeString&, KyrBaseUnknown*,
                                                            KyrMathTransformation* transformation) {
    // The host serves as the view when no context is passed.
    KyrBaseUnknown_var view(context ? context : GetImpl());
    std::unique_ptr<KyrDimContext> dimensionContext = std::make_unique<SearchContext>();
    const KyrMathPlane plane = SupportPlane(view, transformation);
    dimensionContext->SetSupports(1, &plane);
    KyrISpecObject_var asFeature(feature);
    KyrBaseUnknown_var container = asFeature ? KyrAdopt(asFeature->GetFeatContainer()) : nullptr;
    // Declared after the context it points to, the solution is destroyed before it, which keeps
    // the order FindDimensionRepresentation sets by hand.
    SearchSolution solution(dimensionContext.get(), container.get());
    solution.GetFlags().SetFlags(KyrDimSolution::M_ELEMENTS + KyrDimSolution::M_DIMMATH);
    if (KyrIDimVisualization_var visualization(feature); visualization && container)
        visualization->FillDimSolution(solution);
    return S_OK;
}

KyrAnnDescription* KyrEAnnViewLegacyServices::BuildGeneratedDimDescription(KyrBaseUnknown* description, int flag,
                                                                          KyrDrwDimType type,
                                                                          const KyrMathPoint2D* location,
                                                                          KyrMathTransformation* transformation) {
    // The flag is used as the index of the representation's entry. Its address is that of a local
    // copy, so the caller's number cannot change.
    return CreateDescriptionFromRepresentation(description, &flag, type, location, transformation);
}
