#include "KyrDimensionDefinition.h"

#include <map>
#include <tuple>

#include "KyrHostSession.h"

namespace {
struct DefinitionState : KyrSessionState {
    std::map<std::tuple<int, int, int>, bool> accepted;
};
}  // namespace

KyrDimensionDefinition::KyrDimensionDefinition(int dimensionType) : _type(dimensionType) {}

HRESULT KyrDimensionDefinition::SetDimLineOrientation(KyrDrwDimMeasuringMode measuringMode,
                                                      KyrDrwDimRepresentationMode representationMode, KyrBaseUnknown*,
                                                      double) {
    const auto& table = KyrHostSession::State<DefinitionState>().accepted;
    auto decided = table.find({_type, measuringMode, representationMode});
    const bool accepted = decided != table.end() ? decided->second
                                                 : measuringMode >= 1 && measuringMode <= 5 &&
                                                       representationMode >= 1 && representationMode <= 7;
    return accepted ? S_OK : E_FAIL;
}

void KyrDimensionDefinition::SetAccepted(int dimensionType, int measuringMode, int representationMode, bool accepted) {
    KyrHostSession::State<DefinitionState>().accepted[{dimensionType, measuringMode, representationMode}] = accepted;
}

void KyrDimensionDefinition::Forget(int dimensionType, int measuringMode, int representationMode) {
    KyrHostSession::State<DefinitionState>().accepted.erase({dimensionType, measuringMode, representationMode});
}
