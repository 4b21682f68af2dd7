// The dimension factory's roads from a dimension definition: the decoding of the definition into the selection
// road, the road of a generated dimension through its volatile representation, and the conversions between the
// definition and the older minimal one.
#include <cmath>

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDimDefinition.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimFactory.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnn3DPosition.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrIEarlySpec.h"
#include "KyrIUnknownList.h"
#include "KyrInternalCheck.h"
#include "KyrSysSettingRepository.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory");

constexpr int kChamfer = 14;
// Stands for a type that is not set: both creation methods start from it, and
// CreateFeatureDimension takes the type from the constraint while it is still this value.
constexpr int kNoType = 20;
// Starting value for the line shift and the positioning shift in CreateFeatureDimension, so it
// stays in force when the getters write nothing.
constexpr double kDefaultShift = 5.0;

// The definition in progress, remembered by the factory for the steps of one creation and forgotten on every
// way out: a definition that no longer exists must not be read by a later creation.
class DefinitionInProgress {
public:
    // The slot is a reference to the factory's own member, so the destructor can clear it on a
    // return or an exception alike. It is set to null, not to its former value: a nested use on
    // the same slot would leave the outer creation without its definition.
    DefinitionInProgress(KyrDimensionDefinition*& slot, KyrDimensionDefinition* definition) : _slot(slot) {
        _slot = definition;
    }
    ~DefinitionInProgress() { _slot = nullptr; }
    // A copy would clear the slot when it died, while the creation was still running.
    DefinitionInProgress(const DefinitionInProgress&) = delete;
    DefinitionInProgress& operator=(const DefinitionInProgress&) = delete;

private:
    KyrDimensionDefinition*& _slot;
};

// What the decoding of a definition hands over, freed on every way out.
struct DecodedDefinition {
    KyrListPtrKyrAnnSelection selections;
    double* location = nullptr;
    KyrDrwDimDirection* direction = nullptr;
    // The selections, the location array and the direction belong to this struct. The selection
    // list counts from 1, and the location needs the array form of delete.
    ~DecodedDefinition() {
        for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
        delete[] location;
        delete direction;
    }
};

// Yields 0 when there is no repository. ReadSetting is asked for one value and must answer 1; any
// other answer puts the setting back to 0, so a half-read value is not used.
int AssocOnApproximateSetting() {
    int setting = 0;
    if (KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions"))
        if (options->ReadSetting("KyrDrwAssocDimOnApproximate", &setting, 1) != 1) setting = 0;
    return setting;
}

// Tells every applicative connector among the elements of the dimension's constraint, when that is a
// dimensional data set, that the creation is over.
void CloseApplicativeConnectors(KyrBaseUnknown* feature) {
    KyrIDrwDimDimension_var dimension(feature);
    if (!dimension) return;
    KyrBaseUnknown* held = nullptr;
    dimension->GetConstraintOrParameter(held);
    // KyrAdopt takes over the reference returned through the raw pointer, so no explicit Release
    // is needed on the returns below.
    KyrBaseUnknown_var constraint = KyrAdopt(held);
    KyrIAnnDimensionalDataSet_var dataSet(constraint.get());
    if (!dataSet) return;
    KyrListValKyrBaseUnknown_var elements;
    if (FAILED(dataSet->ListComponents(elements))) return;
    for (int i = 1; i <= elements.Size(); ++i)
        if (KyrIAnnApplicativeConnector_var connector{elements[i].get()}) connector->EndOfCreation();
}

// A new feature that cannot become a dimension does not stay in the document.
void Discard(KyrBaseUnknown* feature) {
    if (!feature) return;
    CloseApplicativeConnectors(feature);
    KyrAnnModelToolbox::DeleteSpec(feature);
}

// The unit vector from a to b; false when they coincide.
bool UnitFromTo(const double a[2], const double b[2], double unit[2]) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length is refused too; the second test refuses
    // an infinite one.
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    unit[0] = dx / length;
    unit[1] = dy / length;
    return true;
}

// A chamfer with one extension line whose value was placed beyond its second dimension-line point, along the
// line, puts its value there automatically on the second side.
void AdjustChamfer(const KyrIDrwDimDimension_var& dimension, const double location[2]) {
    KyrIDftDimChamfer_var chamfer(dimension.get());
    int representation = 0;
    if (!chamfer || FAILED(chamfer->GetRepresentationType(&representation)) || representation != 2) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;
    // Zeros make p1 and p2 coincide if GetPoints writes nothing, and UnitFromTo then ends the
    // adjustment.
    double p1[2] = {0.0, 0.0}, p2[2] = {0.0, 0.0}, p3[2] = {0.0, 0.0};
    line->GetPoints(p1, p2, p3);
    double u[2], v[2];
    // A location exactly on p2 has no direction and also leaves the dimension as it is.
    if (!UnitFromTo(p1, p2, u) || !UnitFromTo(p2, location, v)) return;
    if (std::hypot(u[0] - v[0], u[1] - v[1]) >= KyrDibTolerances::GetTolerance(1)) return;
    dimension->SetAutoMode(1);
    dimension->SetValueSide(2);
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    // The new mode and side are set before the model is built again.
    if (KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) model->Build(20);
}
}  // namespace

// Two roads lead to a dimension. The definition is decoded once; a single associative element is
// first tried as a generated dimension, and when that does not give S_OK the decoded selections go
// to Create. The caller receives a reference in result, or null on failure.
HRESULT KyrDrwDimFactory::CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result) {
    if (result) *result = nullptr;
    if (!KyrCheckPointer(definition, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(result, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    DefinitionInProgress inProgress(_definition, definition);
    const bool nullActivation = definition->GetDimNullActivation() != 0;
    // Written into the caller's own definition, where it stays after the call. It comes before the
    // copy made for the generated road, so the copy carries it too.
    definition->SetAssocOnApprox(AssocOnApproximateSetting());

    KyrBaseUnknown_var target = GetFactoryTargetView();
    // Declared before the decoding, so whatever was allocated up to a failure is freed on that
    // return.
    DecodedDefinition decoded;
    KyrDrwDimType type = KyrDrwDimType(kNoType);
    KyrDrwDimMeasuringMode measuringMode{};
    KyrDrwDimRepresentationMode representationMode{};
    int associative = 0, cumulate = 0, elementCount = 0;
    KyrBaseUnknown_var singleElement;
    KyrListValKyrBaseUnknown_var elementConnectors;
    KyrMathPlane plane;
    bool planePropagated = false;
    if (FAILED(KyrDrwDimExpertToolbox::ReadDimensionDefinition(
            target, definition, type, decoded.selections, decoded.location, measuringMode, representationMode,
            decoded.direction, associative, cumulate, singleElement, elementConnectors, elementCount, plane,
            planePropagated)))
        return E_FAIL;

    // A single associative element that the view turns into a volatile representation is a generated dimension.
    if (associative && elementCount == 1) {
        KyrIAnnDraftingContext_var context(target.get());
        if (context) {
            // The feature representation is tried first and the general one second. The second
            // call's status is not read: the representation handle alone tells whether there is
            // something to build from.
            KyrIDrwDimRepresentation_var representation;
            if (FAILED(context->CreateVolatileFeatureDimRep(singleElement, -1, representation)) || !representation)
                context->CreateVolatileGenDimRep(singleElement, representation);
            if (representation) {
                // Works on a copy because element 0 is replaced by the representation; the
                // caller's definition keeps its own element, and the selection road below can
                // still run.
                KyrDimensionDefinition generated(*definition);
                KyrBaseUnknown_var plain(static_cast<KyrBaseUnknown*>(representation.get()));
                generated.SetDimElement(0, plain.get(), KyrMathPoint2D(0.0, 0.0), 2);
                // A success here returns at once, without the support plane and chamfer steps
                // below. Any other status falls through to the selection road.
                if (CreateFeatureDimension(&generated, result) == S_OK) return S_OK;
            }
        }
    }

    KyrIDrwConnector_var connectors[3];
    // The list counts from 1 and the array from 0. Elements past the third are dropped, and places
    // without an element stay null.
    for (int i = 1; i <= elementConnectors.Size() && i <= 3; ++i)
        connectors[i - 1] = KyrIDrwConnector_var(elementConnectors[i].get());
    KyrIDrwDimDimension_var made;
    // The guard's own status is not read: a failure inside leaves made null, which becomes E_FAIL
    // below.
    KyrGuarded([&] {
        GkxTkCompatCtx guard;
        made = Create(type, decoded.selections, decoded.location, measuringMode, representationMode,
                      decoded.direction, associative, static_cast<unsigned char>(cumulate), connectors,
                      nullActivation);
    });

    // The support plane given goes to a dimension placed in space.
    KyrMathPlane given;
    // Skipped without an error when the definition has no plane or the dimension does not offer
    // the position interface.
    if (made && SUCCEEDED(definition->GetSupportPlane(given)))
        if (KyrIAnn3DPosition_var position{made.get()}) position->SetPlane(given);

    // QueryInterface gives the caller a reference of its own, so the dimension outlives made,
    // which lets go of its reference on return.
    const HRESULT status =
        made ? made->QueryInterface(IID_KyrIDrwDimDimension, reinterpret_cast<void**>(result)) : E_FAIL;
    // Done last, as it needs the finished dimension line, and it does not change the status. Only
    // a chamfer with a decoded location qualifies.
    if (made && decoded.location && type == kChamfer) AdjustChamfer(made, decoded.location);
    return status;
}

HRESULT KyrDrwDimFactory::CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& result) {
    result = nullptr;
    KyrIDrwDimDimension* made = nullptr;
    const HRESULT status = CreateDimension(definition, &made);
    // The reference from CreateDimension is already counted for this caller, so the handle adopts
    // it instead of adding another.
    if (made) result = KyrAdopt(made);
    return status;
}

// The startup type and the catalogue must not be empty; the client id may be. All three are stored
// in the factory before the creation starts, because CreateDimDimension does not take them as
// arguments.
HRESULT KyrDrwDimFactory::CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                                KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                                KyrIDrwDimDimension_var& result) {
    result = nullptr;
    if (!KyrCheckBool(startupType.GetLengthInChar() > 0 && catalogue.GetLengthInChar() > 0, ""))
        return E_UNEXPECTED;
    _startupType = startupType;
    _clientId = clientId;
    _catalogue = catalogue;
    return CreateDimDimension(definition, result);
}

// Element 0 of the definition must be a dimension representation. The representation gives the
// generated dimension's information and later computes the description, while a new feature is
// dressed, aggregated, given its modes and built. The feature stays in a variable outside the
// guard so that the cleanup at the end can delete it when a step fails.
HRESULT KyrDrwDimFactory::CreateFeatureDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result) {
    if (result) *result = nullptr;
    if (!KyrCheckPointer(definition, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(result, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    HRESULT status = E_FAIL;
    KyrISpecObject_var feature;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx guard;
        // The null checks below simply return, and this is the status they report. Up to the
        // creation of the feature there is nothing to delete.
        status = E_UNEXPECTED;
        KyrBaseUnknown_var element;
        KyrMathPoint2D picked;
        int info = 0;
        definition->GetDimElement(0, element, picked, info);
        KyrIDrwDimRepresentation_var representation(element.get());
        if (!KyrCheckPointer(representation.get(), KYR_CHECK_NULL_HANDLER)) return;
        KyrILinkableObject_var linkable;
        representation->GetSpecAsLinkableObject(linkable);
        if (!KyrCheckPointer(linkable.get(), KYR_CHECK_NULL_HANDLER)) return;
        KyrIDftGenDimInfo_var generated(linkable.get());
        if (!KyrCheckPointer(generated.get(), KYR_CHECK_NULL_HANDLER)) return;

        // The constraint or parameter behind the generated dimension, when it has one.
        KyrBaseUnknown_var object;
        generated->GetFirstStoredObject(object);
        // Strength 0 goes with a stored constraint or parameter, 6 with none. The same value is
        // used for the dressing and for the build.
        const KyrDrwDimStrength strength = KyrDrwDimStrength(object ? 0 : 6);

        KyrDrwDimType type = KyrDrwDimType(kNoType);
        definition->GetDimensionType(type);
        feature = CreateNewFeatInstance();
        // A type given by the definition wins. Without one, the constraint's type is translated;
        // if the object is null or has no constraint handler, the type stays kNoType.
        if (type == kNoType)
            if (KyrIAnnDimConstraintGeomHandler_var handler{object.get()})
                type = KyrDrwDimServices::GetDimType(handler->GetConstraintType());

        // The dressing's answer is not looked at: a dimension that cannot be dressed fails its build.
        if (feature) {
            Dress(feature.get(), object.get(), type, 1, strength);
            Aggregate(feature.get());
        }
        KyrIDrwDimDimension_var dimension(feature.get());
        KyrIDrwDrwDimMdl_var drwModel(feature.get());
        if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(drwModel.get(), KYR_CHECK_NULL_HANDLER)) {
            Discard(feature.get());
            // Discard has already deleted the feature, so the handle is cleared to keep the
            // cleanup after the guard from deleting it a second time.
            feature = nullptr;
            return;
        }

        if (KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(feature.get())) {
            // The block must be selected first, since the slot index belongs to it.
            early->SelectBlock("DimInst");
            early->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        }
        drwModel->SetGenDimInfo(generated.get());

        KyrDrwDimMeasuringMode measuringMode{};
        KyrDrwDimRepresentationMode representationMode{};
        KyrBaseUnknown_var orientationElement;
        double orientationAngle = 0.0;
        definition->GetDimLineOrientation(measuringMode, representationMode, orientationElement, orientationAngle);
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        KyrIDrwDimDimensionMdl_var model(feature.get());
        if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) {
            Discard(feature.get());
            feature = nullptr;
            return;
        }
        model->SetMeasuringRepresentationModes(measuringMode, representationMode);

        // The representation computes the description where the definition places the dimension line.
        KyrAnnDescription description(type, KyrAnnConfiguration::Default);
        double location[2] = {0.0, 0.0};
        // Remembers whether a location was given: (0,0) is a valid point, so absence is passed on
        // as a null pointer, not as zeros.
        const bool located = SUCCEEDED(definition->GetLocationPoint(location));
        KyrMathPoint2D locationPoint(location[0], location[1]);
        double shift = kDefaultShift;
        definition->GetDimLineShift(shift);
        representation->SetLocationData(located ? &locationPoint : nullptr, measuringMode, representationMode,
                                        nullptr, nullptr, shift);
        // Must follow SetLocationData, which supplies the place, the modes and the shift. The move
        // data is read afterwards and copied to the dimension line before the build.
        representation->Compute(description, KyrDrwDimBuildOrigin(5));
        AnnPositioningMode positioningMode = AnnPositioningMode(0);
        KyrDimPositioningDomain positioningDomain = KyrDimPositioningDomain(1);
        double positioningShift = kDefaultShift;
        representation->GetMoveData(positioningMode, positioningDomain, positioningShift);
        line->SetPositioningMode(KyrDimPositioningMode(int(positioningMode)));
        line->SetPositioningShift(positioningShift);
        line->SetPositioningDomain(positioningDomain);

        // When called from CreateDimension, the definition here is the altered copy while
        // _definition is still the caller's original, and the build takes its settings from the
        // original. A direct call finds _definition null and uses its own argument.
        KyrDimensionDefinition* settings = _definition ? _definition : definition;
        if (FAILED(BuildDimension(dimension.get(), type, GetFactoryTargetView().get(), settings, strength,
                                  representationMode, description, nullptr, 0, 0))) {
            status = E_FAIL;
            // The feature handle is left set on purpose, so the cleanup after the guard deletes
            // the unbuilt dimension.
            return;
        }
        SetInContext(feature.get(), 0);
        status = dimension->QueryInterface(IID_KyrIDrwDimDimension, reinterpret_cast<void**>(result));
        // From here the caller holds the dimension; clearing the handle keeps the cleanup away
        // from it.
        if (SUCCEEDED(status)) feature = nullptr;
    });
    // A failure caught by the guard overrides whatever status the steps had reached.
    if (FAILED(guarded)) status = E_FAIL;
    if (FAILED(status) && feature) {
        // A dimension that was not handed out is deleted.
        KyrAnnModelToolbox::DeleteSpec(feature.get());
        if (*result) (*result)->Release();
        *result = nullptr;
    }
    return status;
}

// Fills the older definition in place. Most getters are called without reading their status, while
// the orientation and the location are written only when the definition supplies them, so
// otherwise old keeps its former values.
HRESULT KyrDrwDimFactory::GetKyrDimDefinition(const KyrDimensionDefinition& definition, KyrDimDefinition* old) {
    if (!KyrCheckPointer(old, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    definition.GetHalfDimMode(old->halfDimMode);
    definition.GetCumulateMode(old->cumulateMode);
    definition.GetValueOrientation(old->valueOrientation, old->valueOrientationAngle);
    int representation = 0;
    definition.GetDimLineRepresentation(representation);
    old->dimLineRepresentation = static_cast<short>(representation);
    definition.GetChamferParameters(old->chamferRepType, old->chamferValFormat);

    // The older definition keeps a single orientation code: the reference of a line along or across an
    // element, else the measuring mode.
    KyrDrwDimMeasuringMode orientation{};
    KyrDrwDimRepresentationMode reference{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    if (SUCCEEDED(definition.GetDimLineOrientation(orientation, reference, element, angle))) {
        old->orientationAngle = angle;
        // Mode 3 with reference 7 is stored as 7, and mode 3 with any reference other than 6 or 7
        // as 3. Mode 2 is stored as 2 whatever the reference.
        const bool referenced = (orientation == 3 || orientation == 5) && (reference == 7 || reference == 6);
        old->orientation = referenced ? int(reference) : int(orientation);
    }

    double location[2] = {0.0, 0.0};
    if (SUCCEEDED(definition.GetLocationPoint(location))) old->SetLocationPoint(location[0], location[1]);
    return S_OK;
}

// Builds a local definition and copies it to result at the end. Null arguments or a count outside
// 1 to 3 leave result untouched; a bad element hands over the part filled so far together with the
// failing status. The points array needs an entry for each element.
HRESULT KyrDrwDimFactory::GetKyrDimensionDefinition(KyrIUnknownList* elements, KyrMathPoint2D* const* points,
                                                    KyrDrwDimType type, const KyrDimDefinition* old,
                                                    KyrBaseUnknown* orientationElement, int associativity,
                                                    KyrDimensionDefinition& result) {
    if (!KyrCheckPointer(elements, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(old, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(points, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrDimensionDefinition definition(type);
    const int count = elements->Count();
    if (count < 1 || count > 3) return E_FAIL;
    HRESULT status = S_OK;
    for (int i = 0; i < count; ++i) {
        KyrBaseUnknown_var element;
        status = elements->GetElement(i, element);
        // A null entry means no picked point and is replaced by (0,0).
        const KyrMathPoint2D point = points[i] ? *points[i] : KyrMathPoint2D(0.0, 0.0);
        if (SUCCEEDED(status)) status = definition.SetDimElement(i, element.get(), point, old->annotationInfo);
        if (!KyrCheckBool(SUCCEEDED(status), "bad element in list")) {
            result = definition;
            return status;
        }
    }

    definition.SetHalfDimMode(old->halfDimMode);
    definition.SetCumulateMode(old->cumulateMode);
    // Zero counts as associative: 0 and 2 both give 1, while -1 gives 0.
    definition.SetAssociativityMode(associativity >= 0 ? 1 : 0);
    definition.SetDimLineRepresentation(old->dimLineRepresentation);
    definition.SetChamferParameters(old->chamferRepType, old->chamferValFormat);

    // The old code of a line along or across an element (6, 7) is its reference, the mode being 3.
    const int code = old->orientation;
    // Code 7 becomes mode 3 with reference 7, and code 2 becomes mode 2 with 2 passed as the
    // reference as well.
    definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(code > 5 ? 3 : code), KyrDrwDimRepresentationMode(code),
                                     orientationElement, old->orientationAngle);

    double location[2] = {0.0, 0.0};
    // Here the answer is tested as true or false, unlike the HRESULT of the newer definition's
    // method of the same name.
    if (old->GetLocationPoint(location)) definition.SetLocationPoint(location[0], location[1]);
    result = definition;
    return status;
}
