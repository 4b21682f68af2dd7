// The mark of a set of template annotations on views, 2D-layout views and DIF templates; which of them answer it
// is decided by the precondition KyrPreCondForMainViewOfDetailSheet.
#pragma once
#include "KyrIAnnTemplateSet.h"

class KyrEViewAnnTemplateSet : public KyrIAnnTemplateSet {
    KyrDeclareClass;
};
