#include "Kyr2DRep.h"

#include "KyrHostSession.h"

#include <algorithm>

#include "KyrRender.h"

namespace {
struct RepAllocation : KyrSessionState {
    int failures = 0;
};
}  // namespace

void* KyrRep::operator new(std::size_t size) {
    return ::operator new(size);
}

void* KyrRep::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    RepAllocation& allocation = KyrHostSession::State<RepAllocation>();
    if (allocation.failures > 0) {
        --allocation.failures;
        return nullptr;
    }
    return ::operator new(size, std::nothrow);
}

void KyrRep::operator delete(void* memory) noexcept {
    ::operator delete(memory);
}

void KyrRep::operator delete(void* memory, const std::nothrow_t&) noexcept {
    ::operator delete(memory);
}

void KyrRep::FailNextAllocations(int count) {
    KyrHostSession::State<RepAllocation>().failures = count;
}

KyrMetaClass* KyrRep::MetaObject() {
    static KyrMetaClass* meta =
        KyrMetaClass::Create("KyrRep", Implementation, "KyrNull", KYR_FRAMEWORK, nullptr, sizeof(KyrRep));
    return meta;
}

const char* KyrRep::IsA() const {
    KyrMetaClass* meta = GetMetaObject();
    return meta ? meta->GetClassName() : nullptr;
}

int KyrRep::IsAKindOf(const char* className) const {
    KyrMetaClass* meta = GetMetaObject();
    return meta && className && meta->IsAKindOf(className) ? 1 : 0;
}

KyrImplementClass(Kyr2DRep, Implementation, KyrRep, KyrNull);
KyrImplementClass(Kyr2DBagRep, Implementation, Kyr2DRep, KyrNull);
KyrImplementClass(Kyr2DFinalBagRep, Implementation, Kyr2DBagRep, KyrNull);
KyrImplementClass(Kyr2DLineRep, Implementation, Kyr2DRep, KyrNull);
KyrImplementClass(Kyr2DCustomRep, Implementation, Kyr2DRep, KyrNull);

Kyr2DRep* Kyr2DRep::CreateRep() {
    return new Kyr2DRep();
}

int Kyr2DRep::OkToDraw(KyrRender&) const {
    return _hidden ? 0 : 1;
}

void Kyr2DRep::DrawShading(KyrRender&, int) {}

Kyr2DBagRep* Kyr2DBagRep::CreateRep() {
    return new Kyr2DBagRep();
}

Kyr2DBagRep::~Kyr2DBagRep() {
    for (KyrRep* child : _children) child->Release();
}

void Kyr2DBagRep::AddChild(KyrRep* child) {
    if (!child) return;
    child->AddRef();
    _positions[child] = _children.size();
    _children.push_back(child);
}

void Kyr2DBagRep::RemoveChild(KyrRep* child) {
    if (!child) return;
    auto known = _positions.find(child);
    size_t position = 0;
    if (known != _positions.end()) {
        position = known->second;
        _positions.erase(known);
    } else {
        // A child added twice is known by its last place only.
        auto found = std::find(_children.begin(), _children.end(), child);
        if (found == _children.end()) return;
        position = static_cast<size_t>(found - _children.begin());
    }
    const size_t last = _children.size() - 1;
    if (position != last) {
        _children[position] = _children[last];
        auto moved = _positions.find(_children[position]);
        if (moved != _positions.end() && moved->second == last) moved->second = position;
    }
    _children.pop_back();
    child->Release();
}

void Kyr2DBagRep::ComputeBoundingElement(int mode) {
    Kyr2DBoundingBox box;
    if (mode == 1) {
        box = GetBoundingElement();
        if (!_children.empty())
            if (auto* added = dynamic_cast<const Kyr2DRep*>(_children.back())) box += added->GetBoundingElement();
    } else {
        for (const KyrRep* child : _children)
            if (auto* rep = dynamic_cast<const Kyr2DRep*>(child)) box += rep->GetBoundingElement();
    }
    SetBoundingElement(box);
}

void Kyr2DBagRep::DrawShading(KyrRender& render, int mode) {
    if (!OkToDraw(render)) return;
    for (KyrRep* child : _children)
        if (auto* rep = dynamic_cast<Kyr2DRep*>(child)) rep->DrawShading(render, mode);
}

Kyr2DCustomRep::~Kyr2DCustomRep() {
    for (Entry& entry : _primitives) entry.primitive->Release();
}

void Kyr2DCustomRep::AddGP(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) {
    if (primitive) _primitives.push_back({primitive, set});
}

void Kyr2DCustomRep::RemoveGP(KyrGraphicPrimitive* primitive) {
    int position = LocateGP(primitive);
    if (position) _primitives.erase(_primitives.begin() + (position - 1));
}

KyrGraphicPrimitive* Kyr2DCustomRep::GetGP(int position) const {
    return position >= 1 && position <= GetGPCount() ? _primitives[static_cast<size_t>(position - 1)].primitive
                                                     : nullptr;
}

int Kyr2DCustomRep::LocateGP(const KyrGraphicPrimitive* primitive) const {
    if (!primitive) return 0;
    for (size_t i = 0; i < _primitives.size(); ++i)
        if (_primitives[i].primitive == primitive) return static_cast<int>(i + 1);
    return 0;
}

int Kyr2DCustomRep::GetAttribut(int position, KyrGraphicAttributeSet& set) const {
    if (position < 1 || position > GetGPCount()) return 0;
    set = _primitives[static_cast<size_t>(position - 1)].set;
    return 1;
}

int Kyr2DCustomRep::SetAttribut(int position, const KyrGraphicAttributeSet& set) {
    if (position < 1 || position > GetGPCount()) return 0;
    _primitives[static_cast<size_t>(position - 1)].set = set;
    return 1;
}

void Kyr2DCustomRep::DrawShading(KyrRender& render, int) {
    if (!OkToDraw(render)) return;
    for (Entry& entry : _primitives) render.DrawPrimitive(entry.primitive, entry.set);
}
