#include "PLMVirtualObjectDescriptor.h"

#include <set>
#include <utility>

#include "KyrHostSession.h"
#include "KyrIPLMNavInstance.h"
#include "KyrIPLMNavReference.h"

KyrImplementClass(PLMVirtualObjectDescriptor, Implementation, PLMIOmbVirtualObjectDescriptor, KyrNull);

void* PLMVirtualObjectDescriptor::QueryOwnInterface(const KyrIID& iid) {
    return iid == IID_PLMIOmbVirtualObjectDescriptor ? static_cast<PLMIOmbVirtualObjectDescriptor*>(this) : nullptr;
}

HRESULT PLMVirtualObjectDescriptor::Bind(KyrBaseUnknown_var& component) {
    component = nullptr;
    return E_FAIL;
}

HRESULT PLMVirtualObjectDescriptor::GetLeafObject(const KyrIID& iid, void** object) {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    KyrBaseUnknown* leaf = _leaf.Raw();
    if (!leaf) return S_OK;
    return leaf->QueryInterface(iid, object);
}

HRESULT PLMVirtualObjectDescriptor::SetLeafObject(KyrBaseUnknown* object) {
    _leaf.Set(object);
    return S_OK;
}

HRESULT PLMVirtualObjectDescriptor::GetPath(KyrListValKyrBaseUnknown_var& path) {
    path = _path;
    return S_OK;
}

HRESULT PLMVirtualObjectDescriptor::SetPath(const KyrListValKyrBaseUnknown_var& path) {
    _path = path;
    return S_OK;
}

HRESULT PLMVirtualObjectDescriptor::GetRootObject(KyrBaseUnknown_var& root) {
    root = _root;
    // A descriptor of a reference itself, given no root: the structure it is the root of.
    if (!root && _path.Size() == 0 && KyrIPLMNavReference_var(_leaf.Raw())) root = _leaf.Raw();
    if (_path.Size() > 0) {
        KyrIPLMNavInstance_var first(_path[1].get());
        KyrBaseUnknown_var aggregating;
        if (first && SUCCEEDED(first->GetAggregatingReference(aggregating))) root = aggregating;
    }
    return S_OK;
}

int PLMVirtualObjectDescriptor::Compare(PLMIOmbVirtualObjectDescriptor* other) {
    if (!other) return 1;
    KyrBaseUnknown_var mine, theirs;
    GetRootObject(mine);
    other->GetRootObject(theirs);
    if (!KyrOmxAreCOMEqual(mine, theirs)) return 1;
    KyrListValKyrBaseUnknown_var path;
    other->GetPath(path);
    if (path.Size() != _path.Size()) return 1;
    for (int i = 1; i <= path.Size(); ++i)
        if (!KyrOmxAreCOMEqual(path[i], _path[i])) return 1;
    void* leaf = nullptr;
    other->GetLeafObject(IID_KyrBaseUnknown, &leaf);
    KyrBaseUnknown_var otherLeaf = KyrAdopt(static_cast<KyrBaseUnknown*>(leaf));
    return KyrOmxAreCOMEqual(otherLeaf.get(), _leaf.Raw()) ? 0 : 1;
}

HRESULT PLMVirtualObjectDescriptor::Analyze(const KyrIID& iid, int& hasPath, int& designates, int& answers) {
    hasPath = _path.Size() > 0 ? 1 : 0;
    KyrBaseUnknown* leaf = _leaf.Raw();
    designates = leaf ? 1 : 0;
    answers = 0;
    if (leaf) {
        void* answered = nullptr;
        if (SUCCEEDED(leaf->QueryInterface(iid, &answered)) && answered) {
            // The interface answered is the leaf's own (or its extension's), so the leaf releases it.
            answers = 1;
            leaf->Release();
        }
    }
    return S_OK;
}

namespace {
struct KyrRefusedComparisons : KyrSessionState {
    std::set<std::pair<int, KyrBaseUnknown*>> refused;  // (comparison, first instance's implementation)
};

bool Refused(int which, PLMIOmbVirtualObjectDescriptor* descriptor) {
    if (!KyrHostSession::IsOpen() || !descriptor) return false;
    const auto& refused = KyrHostSession::State<KyrRefusedComparisons>().refused;
    if (refused.empty()) return false;
    KyrListValKyrBaseUnknown_var path;
    descriptor->GetPath(path);
    return path.Size() > 0 && path[1] && refused.count({which, path[1]->GetImpl()}) > 0;
}

bool SameRootAndPath(PLMIOmbVirtualObjectDescriptor* one, PLMIOmbVirtualObjectDescriptor* other) {
    if (!one || !other) return false;
    KyrBaseUnknown_var mine, theirs;
    one->GetRootObject(mine);
    other->GetRootObject(theirs);
    if (!KyrOmxAreCOMEqual(mine, theirs)) return false;
    KyrListValKyrBaseUnknown_var a, b;
    one->GetPath(a);
    other->GetPath(b);
    if (a.Size() != b.Size()) return false;
    for (int i = 1; i <= a.Size(); ++i)
        if (!KyrOmxAreCOMEqual(a[i], b[i])) return false;
    return true;
}
}  // namespace

bool PLMVirtualObjectDescriptor::IsSameComponent(PLMIOmbVirtualObjectDescriptor* other) {
    return SameRootAndPath(this, other) && !Refused(1, this) && !Refused(1, other);
}

bool PLMVirtualObjectDescriptor::IsSameInContext(PLMIOmbVirtualObjectDescriptor* other) {
    return SameRootAndPath(this, other) && !Refused(2, this) && !Refused(2, other);
}

void PLMVirtualObjectDescriptor::RefuseComparison(int which, KyrBaseUnknown* firstInstance) {
    if (firstInstance) KyrHostSession::State<KyrRefusedComparisons>().refused.insert({which, firstInstance->GetImpl()});
}
