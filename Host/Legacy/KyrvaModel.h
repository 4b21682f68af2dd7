// The legacy model: one per drawing, holding numbered elements. An element is reached from a component (its
// plug) through its entity; numbers start at 1 and are never reused. Element 1 of every model is the root of
// the model's annotation container ("LgcAnndCont"). A deleted element stays in the store, dead, until the
// garbage collector takes it out.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrBaseUnknown_WR.h"
#include "KyrILinkableObject.h"
#include "KyrLgcElement.h"
#include "KyrLgcStandard.h"
#include "LifeCycleObject.h"

class KyrvaModel;

// The entity behind one element.
class KyrvaEntity {
public:
    KyrvaEntity(KyrvaModel* model, int number) : _model(model), _number(number) {}
    int GetJele() const { return _number; }
    KyrvaModel* GetModel() const { return _model; }
    // The component of the element; no reference is added.
    KyrBaseUnknown* GetPlug() const;
    // The legacy model the entity belongs to, or null.
    KyrvaModel* IsOfModel() const { return _model; }
    // Copies the element into the model of the target entity (a text goes with a dimension); answers the new
    // entity, or null for an element that is gone. Both options are recorded.
    KyrvaEntity* Duplicate(KyrvaEntity* target, unsigned char option1, unsigned char option2);
    // Moves the element into another model.
    KyrvaEntity* SwapContainer(KyrvaModel* target);
    KyrLgcElement* GetElement() const;
    // A data block of the element (281, 282) as reals, kept by the element: for the project element of its
    // model the blocks encode the model's standard. Answers null and 0 for a block the element does not have.
    void DataAccess(int block, double** data, int* count);
    // Readies the element for the legacy routines that follow (journalled as "KyrvaEntity::Activate").
    void Activate();

private:
    KyrvaModel* _model;
    int _number;
    std::vector<double> _encoded[2];  // blocks 281 and 282 last encoded from the model's standard
};

// The component of an element: a host object of the element's late type, linkable from features.
class KyrvaPlug : public KyrILinkableObject, public LifeCycleObject {
public:
    explicit KyrvaPlug(KyrvaEntity* entity) : _entity(entity) {}
    const char* GetLateType() const override;
    void* QueryOwnInterface(const KyrIID& iid) override;
    // The document of the model's drawing, null when the model has none.
    KyrBaseUnknown* GetDocument() override;
    // The entity behind a component (seen through extensions), or null. A drawing's legacy annotation
    // container stands for the root element of its model.
    static KyrvaEntity* GetEntity(KyrBaseUnknown* component);
    KyrvaEntity* Entity() const { return _entity; }
    // Removes the element from its model.
    void remove(int mode) override;
    void Detach() { _entity = nullptr; }

private:
    KyrvaEntity* _entity;
};

class KyrvaModel {
public:
    ~KyrvaModel();
    // A new model in the session; the first becomes current.
    static KyrvaModel* Create(const char* name = "");
    static KyrvaModel* GetCurrent();
    static void SetCurrent(KyrvaModel* model);
    static std::vector<KyrvaModel*> All();

    int GetMnum() const { return _mnum; }
    const std::string& GetName() const { return _name; }
    // Forces the model's tolerance table (23 doubles, 12 integers).
    void ForceToler(const double* doubles, const int* integers);
    // Makes the model ready for access to the entity's elements: the model becomes the current one.
    void PrepareForAccess(KyrvaEntity* entity);
    // Removes the elements deleted so far from the store (journalled); mode is recorded. An element still
    // referenced stays, dead, for a later collection: one whose component is held beyond the model's own
    // reference, or the text or dimension of an element that stays. Element 1 is never taken out.
    void GarbageCollector(int mode);
    // Validation, counted.
    // Accesses opened on the model and closed again, counted: OpenAccesses is how many stay open.
    void OpenAccess() { ++_openAccesses; }
    void CloseAccess() { --_openAccesses; }
    int OpenAccesses() const { return _openAccesses; }
    void Validate() { ++_validations; }
    int ValidationCount() const { return _validations; }
    bool TolerancesForced() const { return _tolerancesForced; }
    const std::vector<double>& ForcedDoubles() const { return _tolDoubles; }
    const std::vector<int>& ForcedIntegers() const { return _tolIntegers; }

    // The model's legacy standard and its font mapping table.
    KyrLgcStandard& Standard() { return _standard; }
    void* mappingTable = nullptr;

    // Element store. A collected element is still answered by GetElement, as deleted (dead, of its number, with
    // nothing else kept) until the next such answer; it has no entity and no component.
    KyrLgcElement& CreateElement(const char* lateType);
    // An element found lately is answered at once (see s_found), else it is searched for.
    KyrLgcElement* GetElement(int number) {
        const Found& found = s_found[static_cast<unsigned>(number) & 7u];
        return found.model == this && found.number == number ? &found.slot->element : FindElement(number);
    }
    // The element if it is among those found lately, else null (no search: GetElement searches).
    KyrLgcElement* FoundElement(int number) const {
        const Found& found = s_found[static_cast<unsigned>(number) & 7u];
        return found.model == this && found.number == number ? &found.slot->element : nullptr;
    }
    KyrvaEntity* GetEntity(int number);
    std::vector<int> Numbers() const;
    bool Remove(int number);
    // The annotation container of the model: the drawing's legacy annotation container once bound, else the
    // component of element 1; no reference added.
    KyrBaseUnknown* GetContainer();
    // Makes a drawing's legacy annotation container stand for the model.
    void BindContainer(KyrBaseUnknown* container);
    // The model a bound container stands for, or null.
    static KyrvaModel* OfContainer(KyrBaseUnknown* container);
    // The container bound to the model (its implementation), null when none is or it is gone.
    KyrBaseUnknown* BoundContainer() const { return _container.Raw(); }
    // The entity of element 1, the root of the model's annotation container: made with the model and never
    // taken out of its store.
    KyrvaEntity* RootEntity() const { return _root; }

private:
    friend class KyrvaEntity;
    // Binds through the slot it looks up once (entity, element and component together).
    friend KyrBaseUnknown* KyrvaBindInterface(int number, const char* interfaceName, int mode);
    // An element with its entity in place (a map node never moves) and its component.
    struct Slot {
        Slot(KyrvaModel* model, int number) : entity(model, number) {}
        KyrLgcElement element;
        KyrvaEntity entity;
        KyrvaPlug* plug = nullptr;
    };
    // Slots found lately, by the low bits of their number: a slot stays where it is as others are added, so an
    // entry holds until its slot is collected or its model goes (both forget their entries).
    struct Found {
        const KyrvaModel* model = nullptr;
        int number = 0;
        Slot* slot = nullptr;
    };
    static Found s_found[8];
    // The slot of an element number, or null.
    Slot* FindSlot(int number);
    KyrLgcElement* FindElement(int number);
    // Takes the deleted elements no one references out of the store.
    void RemoveDeleted();

    KyrvaModel() = default;
    int _mnum = 0;
    std::string _name;
    int _next = 1;
    std::map<int, Slot> _slots;
    KyrvaEntity* _root = nullptr;
    KyrLgcStandard _standard;
    KyrLgcElement _collected;  // the last collected element answered
    KyrBaseUnknown_WR _container;
    int _validations = 0;
    int _openAccesses = 0;
    bool _tolerancesForced = false;
    std::vector<double> _tolDoubles;
    std::vector<int> _tolIntegers;
};

// The entity and model behind a component (seen through extensions); null when it has none.
KyrvaEntity* GetKyrvaEntity(KyrBaseUnknown* component);
KyrvaModel* GetKyrvaModel(KyrBaseUnknown* component);
// The component of an element of the current model, answering the interface named; null for 0, an unknown
// number or an interface the element does not answer. The result carries the caller's reference.
KyrBaseUnknown* KyrvaBindInterface(int number, const char* interfaceName, int mode);
