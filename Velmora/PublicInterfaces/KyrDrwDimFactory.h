// The dimension factory: makes drafting dimensions, features of the late type "DrwDimension" instantiated from
// the startup "DrwDimension" of "DraftCatalog.feat" in its target (a view). Every road to a new dimension ends
// in the two protected steps below: the dressing of the new feature with its early objects, then its first
// building and styling. The factory is a plain object owned by its creator.
#pragma once
#include "KyrAnnDescription.h"
#include "KyrAnnSelection.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimStrength.h"
#include "KyrDrwDimType.h"
#include "KyrDrwGenericFactory.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrMathPoint2D.h"
#include "KyrUnicodeString.h"

class KyrDrwDimDirection;
class KyrIUnknownList;
struct KyrDimDefinition;

class KyrDrwDimFactory : public KyrDrwGenericFactory {
public:
    // Over the target (normally a view): startup type "DrwDimension", client id "", catalogue
    // "DraftCatalog.feat", no definition in progress.
    explicit KyrDrwDimFactory(KyrBaseUnknown* target);
    ~KyrDrwDimFactory() override;

    // A dimension from a definition, its reference in the result: through the generated road when its single
    // associative element is a generated dimension of the view, else through the selection road. E_FAIL when
    // nothing was made; a null definition or result: failed check, E_UNEXPECTED.
    HRESULT CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result);
    // CreateDimension, its dimension put into the handle.
    HRESULT CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& result);
    // An empty startup type or catalogue: failed check, E_UNEXPECTED, nothing changed. Otherwise the three texts
    // replace the factory's (for every later creation by this factory) and CreateDimension answers.
    HRESULT CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                  KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                  KyrIDrwDimDimension_var& result);
    // A dimension from a type and one to three selections, with no connectors given (Create). Null when nothing
    // was created; a host error that no retry forgives reaches the caller.
    KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                               double* points, KyrDrwDimMeasuringMode measuringMode,
                                               KyrDrwDimRepresentationMode representationMode,
                                               KyrDrwDimDirection* direction, int associativity, int cumulate,
                                               bool nullActivation);

    // Copies into the older definition its half-dimension and cumulate flags, value orientation and angle,
    // dimension-line representation, chamfer parameters, orientation code and angle, and the location point
    // when there is one. S_OK; a null older definition: failed check, E_UNEXPECTED.
    static HRESULT GetKyrDimDefinition(const KyrDimensionDefinition& definition, KyrDimDefinition* old);
    // A definition of the type on the elements (1 to 3; else E_FAIL, the result untouched), each at its point
    // (points[i], or (0, 0) when null) with the older definition's annotation info, given the older
    // definition's settings, its orientation along the orientation element and the associativity (1 when the
    // argument is 0 or more). An element that cannot be taken or set: failed check, the definition built so far
    // in the result, the failure answered. A null list, older definition or point array: failed check,
    // E_UNEXPECTED.
    static HRESULT GetKyrDimensionDefinition(KyrIUnknownList* elements, KyrMathPoint2D* const* points,
                                             KyrDrwDimType type, const KyrDimDefinition* old,
                                             KyrBaseUnknown* orientationElement, int associativity,
                                             KyrDimensionDefinition& result);

    // The startup type, client id and catalogue of a new dimension.
    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override;

    // The style family a new dimension of the type is styled with: "AngleDimension" (4), "RadiusDimension"
    // (5 to 8, 23, 24), "DiameterDimension" (9 to 12, 25), "ChamferDimension" (14), else
    // "DistanceLengthDimension".
    static const char* StyleFamilyOfNewDimension(int type);

protected:
    // Never runs for a dimension: its style is applied by BuildDimension. Reports a failed check, S_OK.
    HRESULT ApplyStyle(KyrBaseUnknown* feature) override;
    // S_OK when the feature's presentation context already is the target; else the generic factory's answer.
    HRESULT Aggregate(KyrBaseUnknown* feature) override;

    // Gives a freshly instantiated dimension feature its three early objects with their initial values, links
    // them, and ties the dimension to what it measures: its geometry connection (road 0) or, for a dimension
    // made from a generated dimension (road 1), the constraint or parameter behind it. E_UNEXPECTED after a
    // failed check: a missing feature, container, attribute access or model, a feature already dressed, or on
    // road 0 a measured object that is no geometry connection (nothing is made in these cases).
    static HRESULT Dress(KyrBaseUnknown* feature, KyrBaseUnknown* measured, KyrDrwDimType type, unsigned char road,
                         KyrDrwDimStrength strength);
    // Gives a dressed dimension its creation type, value position, dimension-line and extension-line points,
    // value, legacy standard settings, style and the settings of the definition (when given), then builds it.
    // S_OK when built without the impossible-update state; E_FAIL when a chamfer's value cannot be taken from
    // its constraint, the build raised a host error or left the impossible-update state; E_UNEXPECTED after a
    // failed check.
    static HRESULT BuildDimension(KyrIDrwDimDimension* dimension, KyrDrwDimType type, KyrBaseUnknown* view,
                                  KyrDimensionDefinition* definition, KyrDrwDimStrength strength,
                                  KyrDrwDimRepresentationMode representationMode, KyrAnnDescription& description,
                                  double* point, int buildFlag, unsigned char cumulate);

    // The early objects of a new dimension, made in the container with their initial values; null (after a
    // failed check) when they cannot be made.
    static KyrIEarlySpec_var CreateDimensionEarly(KyrBaseUnknown* container);
    static KyrIEarlySpec_var CreateValueEarly(KyrBaseUnknown* container);
    // Adds the cumulation block "DimCumul" to the dimension early object of the feature.
    static HRESULT CreateCumulateBlock(KyrBaseUnknown* feature);

    KyrDimensionDefinition* _definition = nullptr;  // the definition of the creation in progress; not owned
    KyrUnicodeString _startupType;
    KyrUnicodeString _clientId;
    KyrUnicodeString _catalogue;

private:
    // The selection road: AdjustOrCreateDim, without associativity in a view that shows approximated geometry
    // unless "KyrDrwAssocDimOnApproximate" allows it; an associative run that raised an error, or (measuring
    // mode other than 5) failed, is run once more without associativity when the selections could be made 2D
    // ("DimForce2D"). Never more than two runs. The connectors (three, each possibly null) are those of the
    // elements; null when nothing was created, or without presentation context (failed check).
    KyrIDrwDimDimension_var Create(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections, double* points,
                                   KyrDrwDimMeasuringMode measuringMode,
                                   KyrDrwDimRepresentationMode representationMode, KyrDrwDimDirection* direction,
                                   int associativity, unsigned char cumulate, KyrIDrwConnector_var* connectors,
                                   bool nullActivation);
    // One attempt of the selection road; the result handle is cleared first and filled on S_OK. The expert
    // toolbox gives the type made (which the dimension gets, not the one asked), the geometry connection and
    // the description; the feature is then instantiated, aggregated, dressed, oriented, built and styled, and
    // put in context. E_FAIL when a torus type lacks "TORUSDIMR17", the expert refuses, the dressing or the
    // build fails; E_UNEXPECTED (failed check) for a new feature that is no dimension. A failed attempt leaves
    // neither its feature nor its connection, and tells the applicative connectors it made that the creation
    // is over; so does a raised error, which then passes on.
    HRESULT AdjustOrCreateDim(const KyrListPtrKyrAnnSelection& selections, KyrDrwDimType type,
                              KyrIDrwDimDimension_var& result, double* points, KyrDrwDimMeasuringMode measuringMode,
                              KyrDrwDimRepresentationMode representationMode, KyrDrwDimDirection* direction,
                              int associativity, unsigned char cumulate, KyrIDrwConnector_var* connectors,
                              bool nullActivation);
    // The road of a generated dimension: built from the volatile representation the definition's element is.
    HRESULT CreateFeatureDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result);
};
