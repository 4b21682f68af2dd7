// Paste adapter of texts: the drafting annotations' paste unchanged.
#pragma once
#include "KyrDrwAnnotationElementAdapter.h"

class KyrDrwTextDrwElementAdapter : public KyrDrwAnnotationElementAdapter {};
