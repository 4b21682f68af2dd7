#include "KyrDftStandardContent.h"

#include <map>

#include "KyrBaseUnknown.h"
#include "KyrHostSession.h"

namespace {
struct Binding {
    std::weak_ptr<KyrWeakControl> control;
    std::shared_ptr<KyrDftStandardContent> content;
};

struct StandardLibrary : KyrSessionState {
    std::map<std::string, std::shared_ptr<KyrDftStandardContent>> standards;
    std::vector<Binding> bindings;
};

StandardLibrary& Library() {
    return KyrHostSession::State<StandardLibrary>();
}
}  // namespace

int KyrDftStdNode::Size() const {
    switch (type) {
        case KyrDftStdInteger:
        case KyrDftStdIntegerList:
            return static_cast<int>(integers.size());
        case KyrDftStdReal:
            return static_cast<int>(reals.size());
        case KyrDftStdChar:
        case KyrDftStdString:
        case KyrDftStdStringList:
            return static_cast<int>(texts.size());
        case KyrDftStdDescription:
            return instances > 0 ? instances : 0;
        default:
            return 0;
    }
}

void KyrDftStandardContent::SetNode(const std::string& path, const KyrDftStdNode& node) {
    for (auto& entry : _nodes)
        if (entry.first == path) {
            entry.second = node;
            return;
        }
    _nodes.emplace_back(path, node);
}

void KyrDftStandardContent::RemoveNode(const std::string& path) {
    for (auto it = _nodes.begin(); it != _nodes.end(); ++it)
        if (it->first == path) {
            _nodes.erase(it);
            return;
        }
}

const KyrDftStdNode* KyrDftStandardContent::FindNode(const std::string& path) const {
    for (auto& entry : _nodes)
        if (entry.first == path) return &entry.second;
    return nullptr;
}

std::vector<std::string> KyrDftStandardContent::ListPaths() const {
    std::vector<std::string> paths;
    for (auto& entry : _nodes) paths.push_back(entry.first);
    return paths;
}

std::shared_ptr<KyrDftStandardContent> KyrDftStandardContent::Define(const std::string& name) {
    auto& slot = Library().standards[name];
    if (!slot) slot = std::make_shared<KyrDftStandardContent>(name);
    return slot;
}

std::shared_ptr<KyrDftStandardContent> KyrDftStandardContent::Find(const std::string& name) {
    auto& standards = Library().standards;
    auto found = standards.find(name);
    return found == standards.end() ? nullptr : found->second;
}

void KyrDftStandardContent::Bind(KyrBaseUnknown* standardFeature,
                                 const std::shared_ptr<KyrDftStandardContent>& content) {
    if (!standardFeature) return;
    KyrBaseUnknown* impl = standardFeature->GetImpl();
    std::vector<Binding>& bindings = Library().bindings;
    for (auto it = bindings.begin(); it != bindings.end();) {
        auto control = it->control.lock();
        if (!control || !control->object || control->object == impl)
            it = bindings.erase(it);
        else
            ++it;
    }
    if (content) bindings.push_back({impl->GetWeakControl(), content});
}

std::shared_ptr<KyrDftStandardContent> KyrDftStandardContent::Of(KyrBaseUnknown* standardFeature) {
    if (!standardFeature) return nullptr;
    KyrBaseUnknown* impl = standardFeature->GetImpl();
    for (const Binding& binding : Library().bindings) {
        auto control = binding.control.lock();
        if (control && control->object == impl) return binding.content;
    }
    return nullptr;
}
