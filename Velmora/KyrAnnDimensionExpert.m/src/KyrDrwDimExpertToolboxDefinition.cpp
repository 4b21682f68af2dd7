// The expert toolbox's reading of a dimension definition into the selections and settings of a new dimension.
#include <array>
#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnDecisionExpert.h"
#include "KyrAnnSelection.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIAnnotationSupportPlanePropagation.h"
#include "KyrIDrwConnector.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox");

// One element as the definition lists it, with the point and the info number that are passed on to
// its selection.
struct DefinedElement {
    KyrBaseUnknown_var element;
    KyrMathPoint2D point;
    int info = 0;
};

using OwnedSelections = std::vector<std::unique_ptr<KyrAnnSelection>>;

// The selection of a 2D element or of a connector's annotable element; null for an element that is neither.
std::unique_ptr<KyrAnnSelection> PlainSelection(KyrIAnn2DPresentationContext* context, const DefinedElement& defined) {
    KyrBaseUnknown* element = defined.element.get();
    if (KyrI2DWFGeometry_var(element) || KyrI2DPointOnCurve_var(element))
        return std::make_unique<KyrAnnSelection>(context, element, &defined.point, defined.info);
    // For a connector the selection is made on its annotable interface. A connector without one
    // falls through to null, which sends the caller to the 3D path.
    if (KyrIDrwConnector_var(element)) {
        if (KyrIAnnAnnotableElt_var annotable{element})
            return std::make_unique<KyrAnnSelection>(context, static_cast<KyrBaseUnknown*>(annotable.get()),
                                                     &defined.point, defined.info);
    }
    return nullptr;
}

// A copy of the selection, of its own kind.
std::unique_ptr<KyrAnnSelection> CopyOf(const KyrAnnSelection& selection) {
    // The derived kind has to be tested first: copying through the base type would cut a 3D
    // selection down to a plain one.
    if (auto* seen = dynamic_cast<const KyrAnn3D2DSelection*>(&selection))
        return std::make_unique<KyrAnn3D2DSelection>(*seen);
    return std::make_unique<KyrAnnSelection>(selection);
}

// Whether the decision expert offers the type on the selections (a curvilinear length also as an arc length).
bool SupportsType(const KyrIAnn2DPresentationContext_var& context, const KyrListPtrKyrAnnSelection& selections,
                  const KyrAnnConfiguration& configuration, KyrDrwDimType type, KyrDrwDimMeasuringMode measuringMode,
                  KyrDrwDimDirection* direction, bool associative) {
    std::unique_ptr<KyrAnnDecisionExpert> expert(
        KyrAnnDecisionExpert::sCreateInstance(context, selections, configuration));
    // No expert means the type is not offered, which leaves the caller without selections rather
    // than with an error.
    if (!expert) return false;
    expert->SetMeasuringMode(measuringMode, direction);
    int preferred = -1;
    KyrRawCollint types;
    expert->GetTypeList(preferred, types, associative ? 0 : 1, 0);
    for (int i = 1; i <= types.Size(); ++i)
        if (types[i] == type || (type == 3 && types[i] == 22)) return true;
    return false;
}
}  // namespace

// Resets the outputs, reads the definition into locals and hands the results over at the end, so a
// failure on the way leaves the defaults. The support plane is the exception: it is not reset, and
// it is written as soon as it is read. On success the caller receives raw pointers to own: the
// selections, the direction, and the location point, which was allocated as an array and needs
// `delete[]`.
HRESULT KyrDrwDimExpertToolbox::ReadDimensionDefinition(
    const KyrBaseUnknown_var& context, const KyrDimensionDefinition* definition, KyrDrwDimType& type,
    KyrListPtrKyrAnnSelection& selections, double*& locationPoint, KyrDrwDimMeasuringMode& measuringMode,
    KyrDrwDimRepresentationMode& representationMode, KyrDrwDimDirection*& direction, int& associative,
    int& cumulate, KyrBaseUnknown_var& singleElement, KyrListValKyrBaseUnknown_var& connectors, int& elementCount,
    KyrMathPlane& supportPlane, bool& planePropagated) {
    type = KyrDrwDimType(20);
    selections = KyrListPtrKyrAnnSelection();
    locationPoint = nullptr;
    measuringMode = KyrDrwDimMeasuringMode(0);
    representationMode = KyrDrwDimRepresentationMode(0);
    direction = nullptr;
    associative = 0;
    cumulate = 0;
    singleElement = nullptr;
    connectors = KyrListValKyrBaseUnknown_var();
    elementCount = 0;
    planePropagated = false;

    if (!KyrCheckPointer(definition, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var presentation(context.get());
    if (!KyrCheckPointer(presentation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    int approximated = 0;
    if (FAILED(presentation->ShowsApproximatedGeometry(approximated))) return E_FAIL;
    const KyrAnnConfiguration& configuration =
        definition->GetDimNullActivation() ? KyrAnnConfiguration::ZeroValueDefault : KyrAnnConfiguration::Default;

    std::vector<DefinedElement> elements;
    bool elementFailed = false;
    // Takes up to three elements and stops at the first index the definition refuses, so a refusal
    // at index 1 simply gives a count of 1. A successful read that yields no element is different:
    // it fails the whole definition.
    for (int index = 0; index < 3; ++index) {
        DefinedElement defined;
        if (FAILED(definition->GetDimElement(index, defined.element, defined.point, defined.info))) break;
        if (!defined.element) {
            elementFailed = true;
            break;
        }
        elements.push_back(defined);
    }
    if (!KyrCheckBool(!elements.empty() && !elementFailed, "Dim elements retrieval failure")) return E_FAIL;
    const int count = static_cast<int>(elements.size());

    int mode = 1;
    if (!KyrCheckBool(SUCCEEDED(definition->GetAssociativityMode(mode)), "Dim associativity mode retrieval failure"))
        return E_FAIL;
    // Only the low byte of the mode decides: 257 is associative, 256 is not.
    bool isAssociative = (mode & 0xFF) != 0;
    // Approximated geometry removes associativity unless the definition allows it there.
    if (definition->GetAssocOnApprox() == 0 && approximated) isAssociative = false;

    KyrMathPlane plane;
    KyrIAnnotationSupportPlanePropagation_var propagation(context.get());
    const bool planeRead = SUCCEEDED(definition->GetSupportPlane(plane));
    if (planeRead) supportPlane = plane;
    if (planeRead && propagation) {
        // The plane is propagated before the remaining reads, so a later failure can return with
        // `planePropagated` already true and the context already informed.
        propagation->PropagateSupportPlane(plane);
        planePropagated = true;
    }

    KyrDrwDimType definedType{};
    if (!KyrCheckBool(SUCCEEDED(definition->GetDimensionType(definedType)), "Dim type retrieval failure"))
        return E_FAIL;
    // This must come before the selections are built, because they take the info number over at
    // construction.
    if (definedType == 1 || definedType == 26)
        for (DefinedElement& defined : elements) defined.info = 0;

    KyrDrwDimMeasuringMode definedMeasuring{};
    KyrDrwDimRepresentationMode definedRepresentation{};
    KyrBaseUnknown_var directionElement;
    double angle = 0.0;
    if (!KyrCheckBool(SUCCEEDED(definition->GetDimLineOrientation(definedMeasuring, definedRepresentation,
                                                                  directionElement, angle)),
                      "Dim measuring mode retrieval failure"))
        return E_FAIL;
    std::unique_ptr<KyrDrwDimDirection> madeDirection;
    // Only measuring mode 4 carries a direction; for the others the output stays null. The smart
    // pointer frees the object on the early returns below.
    if (definedMeasuring == 4) {
        madeDirection = directionElement
                            ? std::make_unique<KyrDrwDimDirection>(directionElement.get(), angle, 1, configuration)
                            : std::make_unique<KyrDrwDimDirection>(angle, 1, configuration);
        // The vector itself is not used further: it is computed to refuse a direction that cannot
        // be evaluated, before anything is built on it.
        KyrMathVector2D along;
        if (!KyrCheckBool(SUCCEEDED(madeDirection->GetDirection(along)), "Dim direction retrieval failure"))
            return E_INVALIDARG;
    }

    // The selections: 2D elements and connectors as they are.
    KyrListValKyrBaseUnknown_var madeConnectors;
    OwnedSelections made;
    bool plain = true;
    for (const DefinedElement& defined : elements) {
        KyrIDrwConnector_var connector(defined.element.get());
        // An element that is no connector adds an empty entry, so the list keeps the same
        // positions as the elements.
        madeConnectors.Append(connector ? KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()))
                                        : KyrBaseUnknown_var());
        std::unique_ptr<KyrAnnSelection> selection = PlainSelection(presentation.get(), defined);
        if (!selection) {
            // One element without a plain selection sends the whole set to the second pass. With a
            // 2D element followed by a 3D one, the first selection is made, the loop stops at the
            // second, and both are made again below.
            plain = false;
            break;
        }
        made.push_back(std::move(selection));
    }
    if (!plain) {
        // 3D elements: the selections are made again, 3D ones seen in the context, and kept only when the decision
        // expert offers the type on them.
        made.clear();
        madeConnectors = KyrListValKyrBaseUnknown_var();
        OwnedSelections working;
        // This list holds bare pointers into `working`, which owns the selections and so has to
        // live as long as the list is used.
        KyrListPtrKyrAnnSelection workingList;
        for (const DefinedElement& defined : elements) {
            KyrIDrwConnector_var connector(defined.element.get());
            madeConnectors.Append(connector ? KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(connector.get()))
                                            : KyrBaseUnknown_var());
            std::unique_ptr<KyrAnnSelection> selection = PlainSelection(presentation.get(), defined);
            if (!selection)
                selection = std::make_unique<KyrAnn3D2DSelection>(presentation.get(), defined.element.get(),
                                                                  &defined.point, defined.info, configuration);
            // The pointer is taken before the move, which would leave `selection` null; the object
            // itself stays at the same address.
            workingList.Append(selection.get());
            working.push_back(std::move(selection));
        }
        // When the type is not offered, `made` stays empty and the method still returns S_OK with
        // the count and connectors filled. A caller therefore has to look at the size of
        // `selections`, not just at the result.
        if (SupportsType(presentation, workingList, configuration, definedType, definedMeasuring,
                         madeDirection.get(), isAssociative)) {
            for (const auto& selection : working) {
                if (!KyrCheckPointer(selection, "")) continue;
                // Copies are kept because the working selections are destroyed at the end of this
                // block.
                made.push_back(CopyOf(*selection));
            }
        }
    }

    double location[2] = {0.0, 0.0};
    // The location is optional: a failed read leaves `locationPoint` null, whereas a failed
    // cumulate mode ends the method.
    const bool located = SUCCEEDED(definition->GetLocationPoint(location));
    int cumulateMode = 0;
    if (!KyrCheckBool(SUCCEEDED(definition->GetCumulateMode(cumulateMode)), "Cumulate mode retrieval error"))
        return E_FAIL;

    // Everything read: hand the outputs over.
    type = definedType;
    measuringMode = definedMeasuring;
    representationMode = definedRepresentation;
    associative = isAssociative ? 1 : 0;
    cumulate = cumulateMode ? 1 : 0;
    // The single element is given only for an associative dimension on exactly one element;
    // otherwise it stays null.
    if (isAssociative && count == 1) singleElement = elements[0].element;
    elementCount = count;
    connectors = madeConnectors;
    // Ownership passes to the caller here. No failure return follows, so the released pointers
    // cannot be lost on an error path of this method.
    for (auto& selection : made) selections.Append(selection.release());
    if (located) locationPoint = new double[2]{location[0], location[1]};
    direction = madeDirection.release();
    return S_OK;
}
