/*
 * Attaches one extension to twelve annotation component types through a single registration, with
 * no method defined beside it.
 */
#include "KyrEDrwAnnotationElement.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwAnnotationElement, CacheExtension, KyrBaseUnknown, "DrwGDT", "DftGDT", "DrwTable",
                      "DftRough", "DrwWelding", "DrwAnnBroken", "DrwTextBroken", "DftBalloon", "DftDatumFeature",
                      "DftDatumTarget", "AnnIndicatorEdge", "DrwAnnSymbol");
