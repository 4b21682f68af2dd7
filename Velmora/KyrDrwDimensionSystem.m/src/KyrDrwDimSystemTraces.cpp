/*
 * Defines one global trace object with external linkage for other sources.
 */
#include "KyrDrwDimSystemTraces.h"

KyrTrace g_annModelEvents("AnnModelEvents", "", 0, "STDERR", 1024);
