// The elements that may carry the begin point of a foreshortened dimension line: 2D lines, the paths of 2D lines,
// the lines and planes of construction geometry, surfaces and the edges of bodies answer the marker
// KyrIAnnForeshortenedBeginingPointReference through this extension (a path or a surface only as far as its
// precondition lets it). It holds nothing.
#pragma once
#include "KyrIAnnForeshortenedBeginingPointReference.h"

class KyrEAnnForeshortenedBeginingPointReference : public KyrIAnnForeshortenedBeginingPointReference {
    KyrDeclareClass;

public:
    KyrEAnnForeshortenedBeginingPointReference() = default;
};
