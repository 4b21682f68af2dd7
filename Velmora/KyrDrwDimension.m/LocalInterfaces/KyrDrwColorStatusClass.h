// The meta class of the host notification that the status colours of annotations changed, cached at load.
#pragma once
#include "KyrMetaClass.h"

const KyrMetaClass* KyrDrwColorStatusNotificationClass();
