// The trace channel of the dimension-system module, made at load.
#pragma once
#include "KyrTrace.h"

extern KyrTrace g_annModelEvents;
