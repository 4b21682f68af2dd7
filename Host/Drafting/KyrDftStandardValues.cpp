#include "KyrDftStandardValues.h"

#include <string>

#include "KyrDftStandardContent.h"
#include "KyrDftStandardServices.h"
#include "KyrHostSession.h"

KyrImplementClass(KyrDftStandardValues, Implementation, KyrBaseUnknown, KyrNull);

namespace {
struct ReadCounter : KyrSessionState {
    int reads = 0;
};
}  // namespace

int KyrDftStandardValues::ReadCount() {
    return KyrHostSession::State<ReadCounter>().reads;
}

void* KyrDftStandardValues::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIStandardValue) return static_cast<KyrIStandardValue*>(this);
    return nullptr;
}

HRESULT KyrDftStandardValues::GetValue(const char* path, int index, double& value) {
    ++KyrHostSession::State<ReadCounter>().reads;
    if (!path) return E_INVALIDARG;
    std::string full = path;
    size_t split = full.find(KyrDftStdNodeSeparator);
    if (split == std::string::npos) return E_FAIL;
    auto content = KyrDftStandardContent::Find(full.substr(0, split));
    if (!content) return E_FAIL;
    const KyrDftStdNode* node = content->FindNode(full.substr(split + 1));
    if (!node || node->type != KyrDftStdReal) return E_FAIL;
    if (index < 1 || index > static_cast<int>(node->reals.size())) return E_FAIL;
    value = node->reals[static_cast<size_t>(index - 1)];
    return S_OK;
}
