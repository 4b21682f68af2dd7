/*
 * Registers one extension class for the eight object types named in the macro; it defines no
 * methods itself.
 */
#include "KyrEAnnForeshortenedBeginingPointReference.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEAnnForeshortenedBeginingPointReference, CacheExtension,
                      KyrIAnnForeshortenedBeginingPointReference, "2DLine", "KyrRSurImpl", "KyrPath2DLine", "WqsCGLine",
                      "WqsCGPlane", "KyrBorderREdgeImpl", "KyrREdgeImpl", "KyrWireREdgeImpl");
