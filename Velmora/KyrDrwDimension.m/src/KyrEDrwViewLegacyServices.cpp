#include "KyrEDrwViewLegacyServices.h"

#include "KyrDrwDimFactoryLegacy.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwViewLegacyServices, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

HRESULT KyrEDrwViewLegacyServices::CreateDimDimension(KyrDimensionDefinition* definition,
                                                      KyrIDrwDimDimension_var& dimension) {
    KyrDrwDimFactory factory(GetImpl());
    return factory.CreateDimDimension(definition, dimension);
}

KyrIDrwDimDimension_var KyrEDrwViewLegacyServices::CreateDrwDimension(
    KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections, double* points,
    KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
    KyrDrwDimDirection* direction, int associativity, int cumulate, bool nullActivation) {
    KyrDrwDimFactory factory(GetImpl());
    return factory.CreateDrwDimension(type, selections, points, measuringMode, representationMode, direction,
                                      associativity, cumulate, nullActivation);
}

KyrIDrwDimDimension_var KyrEDrwViewLegacyServices::CreateDimension(
    KyrDrwDimType type, KyrIDimRepresentation_var representation, KyrBaseUnknown_var element1,
    KyrBaseUnknown_var element2, KyrBaseUnknown_var element3, int mode, double* points, int option,
    KyrMathTransformation* transformation, KyrISpecObject* feature) {
    KyrDrwDimFactoryLegacy factory(GetImpl());
    return factory.CreateDimension(type, representation, element1, element2, element3, mode, points, option,
                                   transformation, feature);
}

HRESULT KyrEDrwViewLegacyServices::CreateDimension(KyrDimensionDefinition* definition,
                                                   KyrIDrwDimDimension** dimension) {
    KyrDrwDimFactory factory(GetImpl());
    return factory.CreateDimension(definition, dimension);
}

HRESULT KyrEDrwViewLegacyServices::CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                                         KyrUnicodeString catalogue,
                                                         KyrDimensionDefinition* definition,
                                                         KyrIDrwDimDimension_var& dimension) {
    KyrDrwDimFactory factory(GetImpl());
    return factory.CreateCustomDimension(startupType, clientId, catalogue, definition, dimension);
}
