/*
 * Registers the PDF export data extension on annotations and leaders.
 */
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwAnnotationTlvPDFExportData, CacheExtension, KyrBaseUnknown, "DrwAnnotation", "DrwLeader");
