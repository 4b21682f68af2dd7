#include "KyrDrwTextAdapter.h"

#include "KyrDrwAnnotationStandIn.h"

KyrImplementClass(KyrDrwTextAdapter, DataExtension, KyrDrwAnnotationComponent, KyrNull);

KyrDrwAnnotationBehaviour& KyrDrwTextAdapter::Record() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

HRESULT KyrDrwTextAdapter::Build() {
    ++Record().textBuilds;
    return Record().textBuildStatus;
}

HRESULT KyrDrwTextAdapter::GetVersion(int& version) {
    version = Record().textVersion;
    return Record().textVersionStatus;
}

HRESULT KyrDrwTextAdapter::ApplyScale(const KyrDrwTextProperty& property, const double& scale) {
    Record().appliedScales.emplace_back(property, scale);
    return S_OK;
}

int KyrDrwTextAdapter::GetNb3DLeader() {
    return static_cast<int>(Record().leaders3D.size());
}
KyrIAnn3DLeader_var KyrDrwTextAdapter::Get3DLeader(int i) {
    auto& leaders = Record().leaders3D;
    return i >= 1 && i <= static_cast<int>(leaders.size()) ? leaders[static_cast<size_t>(i - 1)] : nullptr;
}
