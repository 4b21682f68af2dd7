// The trace channel of the dimension systems' model events.
#pragma once
#include "KyrTrace.h"

extern KyrTrace g_annModelEvents;
