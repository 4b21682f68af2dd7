/*
 * Ties one cache extension to the DrwAnnLabel and AnnCalloutSymbol types.
 */
#include "KyrEAnn2DSymbolCatalogIntegration.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEAnn2DSymbolCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwAnnLabel",
                      "AnnCalloutSymbol");
