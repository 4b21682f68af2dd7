#include "KyrEDrwAnnotationCCP.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwAnnotationCCP, CacheExtension, ObjectCCP_SPEC, "DrwAnnotation", "DrwLeader",
                      "Ann3DLeader");
