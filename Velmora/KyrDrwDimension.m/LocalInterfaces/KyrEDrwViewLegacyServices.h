// The view legacy services of views: each operation makes a dimension factory over the view, hands it its
// arguments unchanged, drops the factory and answers what the factory answered; calls share no factory.
#pragma once
#include "KyrIDrwViewLegacyServices.h"

class KyrEDrwViewLegacyServices : public KyrIDrwViewLegacyServices {
    KyrDeclareClass;

public:
    KyrEDrwViewLegacyServices() = default;

    HRESULT CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& dimension) override;
    KyrIDrwDimDimension_var CreateDrwDimension(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                               double* points, KyrDrwDimMeasuringMode measuringMode,
                                               KyrDrwDimRepresentationMode representationMode,
                                               KyrDrwDimDirection* direction, int associativity, int cumulate,
                                               bool nullActivation) override;
    KyrIDrwDimDimension_var CreateDimension(KyrDrwDimType type, KyrIDimRepresentation_var representation,
                                            KyrBaseUnknown_var element1, KyrBaseUnknown_var element2,
                                            KyrBaseUnknown_var element3, int mode, double* points, int option,
                                            KyrMathTransformation* transformation, KyrISpecObject* feature) override;
    HRESULT CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** dimension) override;
    HRESULT CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                  KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                  KyrIDrwDimDimension_var& dimension) override;
};
