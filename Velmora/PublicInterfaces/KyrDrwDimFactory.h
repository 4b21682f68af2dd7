// The dimension factory: makes drafting dimensions, features of the late type "DrwDimension" instantiated from
// the startup "DrwDimension" of "DraftCatalog.feat" in its target (a view). Every road to a new dimension ends
// in the two protected steps below: the dressing of the new feature with its early objects, then its first
// building and styling.
#pragma once
#include "KyrAnnDescription.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimStrength.h"
#include "KyrDrwDimType.h"
#include "KyrDrwGenericFactory.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrUnicodeString.h"

class KyrDrwDimFactory : public KyrDrwGenericFactory {
public:
    explicit KyrDrwDimFactory(KyrBaseUnknown* target);
    ~KyrDrwDimFactory() override;

    // The startup type, client id and catalogue of a new dimension.
    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override;

    // The style family a new dimension of the type is styled with: "AngleDimension" (4), "RadiusDimension"
    // (5 to 8, 23, 24), "DiameterDimension" (9 to 12, 25), "ChamferDimension" (14), else
    // "DistanceLengthDimension".
    static const char* StyleFamilyOfNewDimension(int type);

protected:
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
};
