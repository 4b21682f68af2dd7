#include "KyrPreConditionBindings.h"

#include <dlfcn.h>

#include "KyrDictionary.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIAnnTemplateSet.h"
#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrIDrwChainedDimSystem.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwStackedDimSystem.h"

namespace {
struct Binding {
    const char* lateType;
    const KyrIID* iid;
    const char* precondition;
};

// Which precondition narrows which extension of a late type.
const Binding kBindings[] = {
    {"KyrPath2DLine", &IID_KyrIAnnForeshortenedBeginingPointReference, "KyrPreCondForPath2DLineFSBeginingPoint"},
    {"KyrRSurImpl", &IID_KyrIAnnForeshortenedBeginingPointReference, "KyrPreCondForRSurFSBeginingPoint"},
    // The late types the template set extends come before "View", the one it is registered on: once guarded, an
    // entry no longer lends itself to the types its class extends.
    {"ViewTlv", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    {"DIFTextTemplate", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    {"DIFTableTemplate", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    {"DIFLabelTemplate", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    {"DIFDetailTemplate", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    {"View", &IID_KyrIAnnTemplateSet, "KyrPreCondForMainViewOfDetailSheet"},
    // A dimensional data set is a constraint of the solver while its dimension is constrained, a constraint of the
    // constraint modeler while it has a dimension; an annotation dimension is a constraint while constrained.
    {"AnnDimensionalDataSet", &IID_KyrI2DHybConstraint, "KyrPreCondForDataSetCst"},
    {"AnnDimensionalDataSet", &IID_KyrI2DHybConstraintExtends, "KyrPreCondForDataSetCst"},
    {"AnnDimensionalDataSet", &IID_KyrICstInternal, "KyrPreCondForDataSetCst"},
    {"AnnDimensionalDataSet", &IID_KyrICst, "KyrPreCondForDataSetCst2"},
    {"AnnDimensionalDataSet", &IID_KyrIDimCst, "KyrPreCondForDataSetCst2"},
    {"AnnDimension", &IID_KyrICst, "KyrPreCondForDimCst"},
    // A dimension system answers the interface of its own type only.
    {"DrwDimSystem", &IID_KyrIDrwChainedDimSystem, "KyrAnnChainedDimSystPreCond"},
    {"DrwDimSystem", &IID_KyrIDrwCumulatedDimSystem, "KyrAnnCumulatedDimSystPreCond"},
    {"DrwDimSystem", &IID_KyrIDrwStackedDimSystem, "KyrAnnStackedDimSystPreCond"},
};
}  // namespace

int KyrBindNamedPreConditions() {
    int found = 0;
    for (const Binding& binding : kBindings) {
        auto condition = reinterpret_cast<KyrPreCondition>(dlsym(RTLD_DEFAULT, binding.precondition));
        if (!condition) continue;
        ++found;
        KyrDictionary::AddPreCondition(binding.precondition, condition);
        KyrDictionary::BindPreCondition(binding.lateType, *binding.iid, binding.precondition);
    }
    return found;
}
