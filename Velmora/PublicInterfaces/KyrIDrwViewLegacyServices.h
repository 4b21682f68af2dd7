// The older road by which other libraries create drafting dimensions in a view: each operation hands its
// arguments to a dimension factory made over the view and answers what the factory answers. The order of the
// operations is fixed.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrIDimRepresentation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrISpecObject.h"
#include "KyrUnicodeString.h"

class KyrDimensionDefinition;
class KyrDrwDimDirection;
class KyrMathTransformation;

extern const KyrIID IID_KyrIDrwViewLegacyServices;

class KyrIDrwViewLegacyServices : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& dimension) = 0;
    virtual KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                                       double* points, KyrDrwDimMeasuringMode measuringMode,
                                                       KyrDrwDimRepresentationMode representationMode,
                                                       KyrDrwDimDirection* direction, int associativity, int cumulate,
                                                       bool nullActivation) = 0;
    // A drafting dimension built from a 3D dimension representation.
    virtual KyrIDrwDimDimension_var CreateDimension(KyrDrwDimType type, KyrIDimRepresentation_var representation,
                                                    KyrBaseUnknown_var element1, KyrBaseUnknown_var element2,
                                                    KyrBaseUnknown_var element3, int mode, double* points,
                                                    int option, KyrMathTransformation* transformation,
                                                    KyrISpecObject* feature) = 0;
    // On success the output holds one reference that the caller releases.
    virtual HRESULT CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** dimension) = 0;
    virtual HRESULT CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                          KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                          KyrIDrwDimDimension_var& dimension) = 0;
};
typedef KyrSmartPtr<KyrIDrwViewLegacyServices> KyrIDrwViewLegacyServices_var;
