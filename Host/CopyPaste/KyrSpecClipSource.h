// Whether a container is the source of a copy or of a light copy under way. There is no paste engine: tests
// mark a container for the session.
#pragma once
#include "KyrBaseUnknown.h"

// Non-zero while the container is the source of a copy.
int KyrSpecIsClipSource(KyrBaseUnknown* container);
// Non-zero while the container is the source of a light copy.
int KyrSpecIsLightClipSource(KyrBaseUnknown* container);

// Marks (or, with false, unmarks) the container as a copy source and as a light-copy source, for the session.
void KyrSpecSetClipSource(KyrBaseUnknown* container, bool source, bool lightSource);
