#include "KyrvaModel.h"

#include <cstring>
#include <tuple>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "KyrDictionary.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrLgcState.h"
#include "KyrILgcDimension.h"

std::string KyrLgcElement::JoinedText() const {
    std::string joined;
    for (const auto& line : texts) {
        if (!joined.empty()) joined += "\n";
        joined += line.second;
    }
    return joined;
}

KyrLgcElement* KyrvaEntity::GetElement() const {
    return _model->GetElement(_number);
}

KyrvaEntity* KyrvaEntity::Duplicate(KyrvaEntity* target, unsigned char option1, unsigned char option2) {
    KyrLgcCall call{"KyrvaEntity::Duplicate", {_number, target ? target->GetJele() : 0, option1, option2}, {}, {}};
    KyrLgcState::Get().journal.push_back(call);
    KyrLgcElement* source = GetElement();
    if (!target || !source || !source->alive) return nullptr;
    KyrvaModel* into = target->GetModel();
    KyrLgcElement copy = *source;
    KyrLgcElement& made = into->CreateElement(source->lateType.c_str());
    int number = made.number;
    made = copy;
    made.number = number;
    made.owner = 0;
    made.textElement = 0;
    // The text of a dimension is part of it: it is copied along.
    if (source->textElement > 0) {
        if (KyrLgcElement* text = _model->GetElement(source->textElement)) {
            KyrLgcElement textCopy = *text;
            KyrLgcElement& madeText = into->CreateElement(text->lateType.c_str());
            int textNumber = madeText.number;
            madeText = textCopy;
            madeText.number = textNumber;
            madeText.owner = number;
            into->GetElement(number)->textElement = textNumber;
        }
    }
    return into->GetEntity(number);
}

KyrvaEntity* KyrvaEntity::SwapContainer(KyrvaModel* target) {
    if (!target || target == _model) return this;
    KyrvaEntity* moved = Duplicate(target->GetEntity(1), 1, 2);
    if (moved) _model->Remove(_number);
    return moved;
}

const char* KyrvaPlug::GetLateType() const {
    if (!_entity) return nullptr;
    KyrLgcElement* element = _entity->GetElement();
    return element ? element->lateType.c_str() : nullptr;
}

void* KyrvaPlug::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
    if (iid == IID_LifeCycleObject) return static_cast<LifeCycleObject*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

void KyrvaPlug::remove(int) {
    if (_entity) _entity->GetModel()->Remove(_entity->GetJele());
}

KyrBaseUnknown* KyrvaPlug::GetDocument() {
    KyrBaseUnknown* container = _entity ? _entity->GetModel()->GetContainer() : nullptr;
    KyrSpecContainer* bound = container ? KyrSpecContainer::FromComponent(container) : nullptr;
    KyrSpecDocument* document = bound ? bound->Document() : nullptr;
    if (document) document->AddRef();
    return document;
}

namespace {
// The model bound to a container implementation, or null (the first in creation order, should two be).
KyrvaModel* ModelBoundTo(const KyrBaseUnknown* impl) {
    for (auto& model : KyrLgcState::Get().models)
        if (model->BoundContainer() == impl) return model.get();
    return nullptr;
}

// The entity behind a component; here rather than in the members so that both entry points run it inline.
KyrvaEntity* EntityOf(KyrBaseUnknown* component) {
    if (!component) return nullptr;
    // Plugs are made by their model only, always of this very class: the exact type tells a plug at once, and
    // its full object is the plug (a cast through the class hierarchy costs far more on every call).
    // A model is bound to a container its drawing's document made, never to a plug: the bound containers are
    // asked first, as most callers give a container (a bound container is no plug, so the answer is the same).
    KyrBaseUnknown* impl = component->GetImpl(0);
    KyrvaModel* model = KyrHostSession::IsOpen() ? ModelBoundTo(impl) : nullptr;
    if (model) return model->RootEntity();
    if (typeid(*impl) == typeid(KyrvaPlug)) return static_cast<KyrvaPlug*>(dynamic_cast<void*>(impl))->Entity();
    // A drawing container stands for its drawing's legacy model.
    KyrIDrwAccessContainer_var access(component);
    void* lgc = nullptr;
    if (access && SUCCEEDED(access->GetLgcContainer(IID_KyrBaseUnknown, &lgc)) && lgc) {
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(lgc));
        model = KyrvaModel::OfContainer(held);
    }
    return model ? model->RootEntity() : nullptr;
}
}  // namespace

KyrvaEntity* KyrvaPlug::GetEntity(KyrBaseUnknown* component) {
    return EntityOf(component);
}

KyrBaseUnknown* KyrvaModel::GetContainer() {
    if (KyrBaseUnknown* bound = _container.Raw()) return bound;
    return _root->GetPlug();
}

void KyrvaModel::BindContainer(KyrBaseUnknown* container) {
    _container.Set(container ? container->GetImpl(0) : nullptr);
}

KyrvaModel* KyrvaModel::OfContainer(KyrBaseUnknown* container) {
    if (!container || !KyrHostSession::IsOpen()) return nullptr;
    return ModelBoundTo(container->GetImpl(0));
}

KyrvaModel::Found KyrvaModel::s_found[8];

KyrvaModel::~KyrvaModel() {
    for (Found& found : s_found)
        if (found.model == this) found = Found();
    for (auto& slot : _slots) {
        if (!slot.second.plug) continue;
        slot.second.plug->Detach();
        slot.second.plug->Release();
        slot.second.plug = nullptr;
    }
}

KyrvaModel* KyrvaModel::Create(const char* name) {
    KyrLgcState& state = KyrLgcState::Get();
    std::unique_ptr<KyrvaModel> model(new KyrvaModel);
    model->_mnum = state.nextMnum++;
    model->_name = name ? name : "";
    model->CreateElement(KyrLgcContainerType);
    model->_root = &model->_slots.begin()->second.entity;
    KyrvaModel* made = model.get();
    state.models.push_back(std::move(model));
    if (!state.current) state.current = made;
    return made;
}

KyrvaModel* KyrvaModel::GetCurrent() {
    return KyrLgcState::Get().current;
}

void KyrvaModel::SetCurrent(KyrvaModel* model) {
    KyrLgcState::Get().current = model;
}

std::vector<KyrvaModel*> KyrvaModel::All() {
    std::vector<KyrvaModel*> all;
    for (auto& model : KyrLgcState::Get().models) all.push_back(model.get());
    return all;
}

void KyrvaModel::ForceToler(const double* doubles, const int* integers) {
    KyrLgcCall call{"KyrvaModel::ForceToler", {_mnum}, {}, {}};
    if (doubles) _tolDoubles.assign(doubles, doubles + 23);
    if (integers) _tolIntegers.assign(integers, integers + 12);
    call.reals = _tolDoubles;
    for (int value : _tolIntegers) call.ints.push_back(value);
    KyrLgcState::Get().journal.push_back(call);
    _tolerancesForced = true;
}

KyrLgcElement& KyrvaModel::CreateElement(const char* lateType) {
    int number = _next++;
    // Numbers only grow: the new slot goes after all others.
    Slot& slot = _slots.emplace_hint(_slots.end(), std::piecewise_construct, std::forward_as_tuple(number),
                                     std::forward_as_tuple(this, number))
                     ->second;
    slot.element.number = number;
    slot.element.lateType = lateType ? lateType : "";
    slot.plug = new KyrvaPlug(&slot.entity);
    // A new element is mostly asked for next: it goes in the found slots at once (it stays where it is).
    s_found[static_cast<unsigned>(number) & 7u] = {this, number, &slot};
    return slot.element;
}

KyrvaModel::Slot* KyrvaModel::FindSlot(int number) {
    Found& found = s_found[static_cast<unsigned>(number) & 7u];
    if (found.model == this && found.number == number) return found.slot;
    auto slot = _slots.find(number);
    if (slot == _slots.end()) return nullptr;
    found = {this, number, &slot->second};
    return &slot->second;
}

KyrBaseUnknown* KyrvaEntity::GetPlug() const {
    KyrBaseUnknown* plug = nullptr;
    if (KyrvaModel::Slot* slot = _model->FindSlot(_number)) plug = slot->plug;
    return plug;
}

KyrLgcElement* KyrvaModel::FindElement(int number) {
    if (Slot* slot = FindSlot(number)) return &slot->element;
    // Numbers are given in turn and only a collection takes a slot out: one made before and not found was
    // collected.
    if (number <= 0 || number >= _next) return nullptr;
    _collected = KyrLgcElement();
    _collected.number = number;
    _collected.alive = false;
    return &_collected;
}

KyrvaEntity* KyrvaModel::GetEntity(int number) {
    Slot* slot = FindSlot(number);
    return slot ? &slot->entity : nullptr;
}

std::vector<int> KyrvaModel::Numbers() const {
    std::vector<int> numbers;
    for (auto& slot : _slots) numbers.push_back(slot.first);
    return numbers;
}

void KyrvaModel::RemoveDeleted() {
    // The model holds one reference of a component; any other is someone still using it.
    auto inUse = [](const Slot& slot) { return slot.plug && slot.plug->GetRefCount() > 1; };
    // Numbers an element that stays refers to (a live one, or one in use): its text, or the dimension a text
    // belongs to.
    std::unordered_set<int> referenced;
    for (const auto& [number, slot] : _slots) {
        if (!slot.element.alive && !inUse(slot)) continue;
        if (slot.element.textElement > 0) referenced.insert(slot.element.textElement);
        if (slot.element.owner > 0) referenced.insert(slot.element.owner);
    }
    for (auto slot = _slots.begin(); slot != _slots.end();) {
        Slot& held = slot->second;
        const int number = slot->first;
        if (held.element.alive || number == 1 || inUse(held) || referenced.count(number)) {
            ++slot;
            continue;
        }
        Found& found = s_found[static_cast<unsigned>(number) & 7u];
        if (found.model == this && found.number == number) found = Found();
        if (held.plug) {
            held.plug->Detach();
            held.plug->Release();
        }
        slot = _slots.erase(slot);
    }
}

bool KyrvaModel::Remove(int number) {
    KyrLgcElement* element = GetElement(number);
    if (!element || !element->alive) return false;
    element->alive = false;
    if (element->textElement > 0)
        if (KyrLgcElement* text = GetElement(element->textElement)) text->alive = false;
    return true;
}

KyrvaEntity* GetKyrvaEntity(KyrBaseUnknown* component) {
    return EntityOf(component);
}

KyrvaModel* GetKyrvaModel(KyrBaseUnknown* component) {
    KyrvaEntity* entity = EntityOf(component);
    return entity ? entity->GetModel() : nullptr;
}

KyrBaseUnknown* KyrvaBindInterface(int number, const char* interfaceName, int mode) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling)
        state.journal.push_back({"KyrvaBindInterface", {number, mode}, {}, {interfaceName ? interfaceName : ""}});
    if (number <= 0 || !interfaceName || !state.current) return nullptr;
    KyrvaModel::Slot* slot = state.current->FindSlot(number);
    if (!slot || !slot->element.alive) return nullptr;
    const KyrIID* iid = KyrDictionary::FindInterface(interfaceName);
    // The host's own interfaces are known without a declaration.
    if (!iid && std::strcmp(interfaceName, "KyrILgcDimension") == 0) iid = &KyrILgcDimension::ClassId();
    if (!iid) return nullptr;
    void* answer = nullptr;
    KyrBaseUnknown* plug = slot->plug;
    // The reference the query adds is held by the plug itself (extensions forward their count to it).
    if (FAILED(plug->QueryInterface(*iid, &answer)) || !answer) return nullptr;
    return plug;
}
