// The host feature: a late type (its type, so library extensions of that type answer on it), a name, a father
// (weak), a container (weak), the startup it was made from, and its attributes. Components are held by the
// feature and have it as father.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KyrIAnnAnnotation.h"
#include "KyrILinkableObject.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIMmiUseGeometricalElement.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecEvents.h"
#include "KyrISpecObject.h"
#include "KyrSpecKinds.h"
#include "KyrSpecValue.h"

class KyrSpecContainer;
class KyrSpecDocument;

class KyrSpecObject : public KyrISpecObject,
                      public KyrISpecAttrAccess,
                      public KyrILinkableObject,
                      public KyrIProperty,
                      public KyrISpecEvents,
                      public KyrIAnnAnnotation,
                      public KyrIMfScopeAccess,
                      public KyrIMmiUseGeometricalElement {
    KyrDeclareClass;

public:
    KyrSpecObject(const char* type, const char* name);
    ~KyrSpecObject() override;

    const char* GetLateType() const override { return _type.c_str(); }
    void* QueryOwnInterface(const KyrIID& iid) override;
    // Whether features of the late type are annotations of the annotation modeler (KyrIAnnAnnotation).
    static bool IsAnnotationType(const char* lateType);

    // KyrISpecObject
    KyrUnicodeString GetType() override { return KyrUnicodeString(_type); }
    KyrUnicodeString GetName() override { return KyrUnicodeString(_name); }
    KyrISpecObject* GetFather() override;
    KyrBaseUnknown* GetFeatContainer() override;
    KyrISpecObject* GetReference() override;
    KyrISpecAttribute* GetAttribute(const char* name) override;
    KyrISpecAttribute* AddAttribute(const char* name, int kind, int quality = 0, int elementKind = 0) override;
    HRESULT Build() override;
    void Update(KyrBaseUnknown* domain = nullptr) override;
    void Modified() override { ++_modifications; }
    void SetUpToDate(int upToDate) override;
    int IsUpToDate(KyrBaseUnknown* domain = nullptr) override;
    void MarkForRebuild() override;
    HRESULT Remove(KyrISpecObject* child, int mode = 0) override;
    void remove(int mode = 0) override;
    // The removal itself, which the feature's life-cycle extension ends with.
    void RemoveNow(int mode = 0);
    // The removal of a child itself, which the feature's extension ends with.
    HRESULT RemoveChildNow(KyrISpecObject* child, int mode = 0);
    // The feature's own update and up-to-date answer, which its library extension ends with.
    void UpdateNow(KyrBaseUnknown* domain = nullptr);
    int IsUpToDateNow(KyrBaseUnknown* domain = nullptr);

    // KyrIMfScopeAccess: the result body a computation set (null: none).
    KyrBody_var GetResultBody() override { return _result; }
    void ClearResult() override { _result = nullptr; }
    HRESULT SetResultBody(KyrBody* body) override;
    // KyrIMmiUseGeometricalElement: that result body.
    HRESULT GetBodyResult(KyrBody_var& body) override;

    // KyrISpecAttrAccess
    KyrISpecAttrKey* GetAttrKey(const char* name) override;
    int IsDefined(KyrISpecAttrKey* key) override;
    int IsValuated(KyrISpecAttrKey* key, int index = 0) override;
    int GetType(KyrISpecAttrKey* key) override;
    int GetListType(KyrISpecAttrKey* key) override;
    int GetListSize(KyrISpecAttrKey* key) override;
    int GetInteger(KyrISpecAttrKey* key, int index = 0) override;
    HRESULT SetInteger(KyrISpecAttrKey* key, int value, int index = 0) override;
    double GetDouble(KyrISpecAttrKey* key, int index = 0) override;
    HRESULT SetDouble(KyrISpecAttrKey* key, double value, int index = 0) override;
    KyrUnicodeString GetString(KyrISpecAttrKey* key, int index = 0) override;
    HRESULT SetString(KyrISpecAttrKey* key, const KyrUnicodeString& value, int index = 0) override;
    int GetOctet(KyrISpecAttrKey* key, int index = 0) override;
    HRESULT SetOctet(KyrISpecAttrKey* key, int value, int index = 0) override;
    KyrISpecObject* GetSpecObject(KyrISpecAttrKey* key, int index = 0) override;
    HRESULT SetSpecObject(KyrISpecAttrKey* key, KyrISpecObject* value, int index = 0) override;
    HRESULT UnsetAttributeValue(KyrISpecAttrKey* key, int index = 0) override;
    KyrBaseUnknown* GetLink(KyrISpecAttrKey* key, int index = 0, int mode = 0) override;
    HRESULT SetLink(KyrISpecAttrKey* key, KyrBaseUnknown* value, int index = 0) override;
    HRESULT Reset(KyrISpecAttrKey* key) override;
    int ListAttrKeys(KyrListValKyrISpecAttrKey_var& keys, int kind = 0) override;

    // KyrILinkableObject
    KyrBaseUnknown* GetDocument() override;

    // KyrIProperty
    int ExistsProperty(const char* name) override;
    HRESULT GetShortProperty(const char* name, unsigned short& value) override;
    HRESULT SetShortProperty(const char* name, unsigned short value) override;
    HRESULT RemoveProperty(const char* name) override;
    HRESULT GetProperty(const char* name, CORBAAny& value) override;
    HRESULT SetProperty(const char* name, const CORBAAny& value) override;

    // KyrISpecEvents: recorded; E_INVALIDARG for events of no feature or of this one.
    HRESULT ConnectEvents(KyrISpecEvents* other) override;

    // Host side.
    const std::string& Type() const { return _type; }
    const std::string& Name() const { return _name; }
    void SetReference(KyrISpecObject* reference);
    // Gives every attribute the plain values and links its reference holds (an instance starts from its startup).
    void StartFromReference();
    // The features whose events this one follows, in connection order (no reference added; removed ones left out).
    std::vector<KyrSpecObject*> FollowedEvents() const;
    // Defines an attribute (an existing name is kept as it is); false for a bad name or kind.
    bool DefineAttribute(const char* name, int kind, int elementKind = 0, int quality = 0);
    // The container and document the feature was made in (no reference added), null when none.
    KyrSpecContainer* Container() const;
    KyrSpecDocument* Document() const;
    void SetContainer(KyrSpecContainer* container);
    KyrSpecObject* Father() const;
    // Takes the feature out of its father's stored values (it stays in its container); nothing without father.
    void LeaveFather();
    bool IsRemoved() const { return _removed; }
    int BuildCount() const { return _builds; }
    int UpdateCount() const { return _updates; }
    int ModifiedCount() const { return _modifications; }

    // Makes this object the father of a component about to be written. E_FAIL when it has another father,
    // E_INVALIDARG when it is this object or one of its fathers. Plain components (not features) are accepted.
    HRESULT AdoptComponent(KyrBaseUnknown* component);
    // Writes a component into a stored value: the new one is adopted, the old one loses its father.
    HRESULT StoreComponent(KyrSpecValue& value, KyrBaseUnknown* component);
    // The value read from a link: null when empty or the target was removed. Caller's reference.
    static KyrBaseUnknown* ReadLink(const KyrSpecValue& value);
    static void ClearValue(KyrSpecValue& value);
    // The host feature behind a component, or null.
    static KyrSpecObject* FromComponent(KyrBaseUnknown* component);
    // Whether the feature holds a local attribute of that name (one added to it with AddAttribute), and its
    // removal (E_FAIL when there is none).
    bool IsLocalAttribute(const char* name) const;
    HRESULT RemoveLocalAttribute(const char* name);
    // The quality (access mode) an attribute was defined with; -1 when the feature has no such attribute.
    int AttributeQuality(const char* name) const;

    // Component lists of host classes (a drawing's sheets, a sheet's views).
    // Puts a new feature in this object's container and appends it to the component list. On failure the new
    // feature is removed.
    HRESULT AddNewComponent(const char* listName, KyrSpecObject* made);
    // The element at a position of the component list, as I; caller's reference, null when none.
    template <class I>
    I* ComponentAt(const char* listName, int position) {
        if (position < 1) return nullptr;
        KyrISpecObject_var component = KyrAdopt(GetSpecObject(KyrSpecInternKey(listName), position));
        return component ? KyrSmartPtr<I>(component.get()).Detach() : nullptr;
    }
    // The father as I; caller's reference, null when none.
    template <class I>
    I* FatherAs() {
        KyrSpecObject* father = Father();
        return father ? KyrSmartPtr<I>(static_cast<KyrISpecObject*>(father)).Detach() : nullptr;
    }

    // Drops every held value (session end): components lose their father and are released.
    virtual void ReleaseContents();

    // The stored data of the feature as the session's undo keeps them: its attributes (an early object adds its
    // blocks), components and links by identity, holding no reference.
    class SavedData {
    public:
        virtual ~SavedData() = default;
    };
    virtual std::unique_ptr<SavedData> SaveData() const;
    // Gives the feature saved data back (components taken back get this feature as father again, those let go
    // lose it); false, changing nothing, when the feature holds them already or they are another feature's kind.
    virtual bool RestoreData(const SavedData& saved);

    // A new feature of this one's class holding its values, named as given (InstanciateForCopy); null, by default,
    // for a class that cannot be copied so.
    virtual KyrSpecObject* NewCopy(const std::string& name) const {
        (void)name;
        return nullptr;
    }

protected:
    // The stored values of this object that may hold components (attributes; early objects add their slots).
    virtual void CollectValues(std::vector<KyrSpecValue*>& values);
    // Runs before the removal of the object's components (early objects call their emulator).
    // Clears the slots holding a component that is being removed.
    virtual void ForgetComponent(KyrSpecObject* child);
    virtual void OnRemove() {}
    virtual void BeforeUpdate() {}
    virtual void BeforeIsUpToDate() {}
    virtual void AfterSetUpToDate() {}

private:
    struct Attribute {
        std::string name;
        KyrISpecAttrKey* key = nullptr;  // the process key of the name, once the attribute was found by it
        int kind = 0;
        int elementKind = 0;
        int quality = 0;
        std::vector<KyrSpecValue> values;  // one for a single attribute; the elements of a list
        bool local = false;                // added to this feature, not given by its startup or class
    };
    Attribute* Find(KyrISpecAttrKey* key);
    // Replaces the attribute's values by the plain values and links of the reference's attribute of that name and
    // kind; components stay with the reference.
    void TakeReferenceValues(Attribute& attribute);
    // The value an access at index reads, or null.
    KyrSpecValue* ReadSlot(KyrISpecAttrKey* key, int index, int valueKind);
    // The value an access at index writes (appending to a list at index 0 or size + 1), or null with a status.
    KyrSpecValue* WriteSlot(KyrISpecAttrKey* key, int index, int valueKind, HRESULT* status);
    // Writes a plain value through fill and valuates it.
    template <class Fill>
    HRESULT WriteValue(KyrISpecAttrKey* key, int index, int valueKind, Fill&& fill) {
        HRESULT hr;
        KyrSpecValue* slot = WriteSlot(key, index, valueKind, &hr);
        if (!slot) return hr;
        fill(*slot);
        slot->valued = true;
        return S_OK;
    }

    // The father, held weakly, and the host feature it was last seen as (the cast is made again once the father
    // is another or gone).
    class FatherLink {
    public:
        void Set(KyrBaseUnknown* object) {
            _link.Set(object);
            _seen = nullptr;
            _feature = nullptr;
        }
        KyrBaseUnknown* Raw() const { return _link.Raw(); }
        KyrSpecObject* Feature() const {
            KyrBaseUnknown* const raw = _link.Raw();
            if (!raw) return nullptr;
            if (raw != _seen) {
                _feature = FromComponent(raw);
                _seen = raw;
            }
            return _feature;
        }

    private:
        KyrBaseUnknown_WR _link;
        mutable KyrBaseUnknown* _seen = nullptr;
        mutable KyrSpecObject* _feature = nullptr;
    };

    std::string _type, _name;
    FatherLink _father;
    KyrBaseUnknown_WR _container;
    KyrISpecObject_var _reference;
    std::vector<Attribute> _attributes;
    // Where process keys were found lately, by the low bits of the key's number (a hit is checked against the
    // attribute's key), or that the object has no attribute of the key (Absent): forgotten whenever the list of
    // attributes changes, as an attribute added may be the one missed. A feature holds a few tens of attributes.
    struct FoundKey {
        unsigned serial = 0;  // the key's number, 0 for none
        unsigned index = 0;
    };
    static constexpr size_t FoundKeys = 32;
    static constexpr unsigned Absent = static_cast<unsigned>(-1);
    FoundKey _foundKeys[FoundKeys];
    void AttributesChanged() {
        for (FoundKey& found : _foundKeys) found = FoundKey();
    }
    std::map<std::string, unsigned short, std::less<>> _shortProperties;
    std::vector<KyrBaseUnknown_WR> _followed;
    std::map<std::string, CORBAAny, std::less<>> _valueProperties;
    bool _upToDate = false, _removed = false;
    int _builds = 0, _updates = 0, _modifications = 0;
    KyrBody_var _result;
    friend class KyrSpecAttributeView;
    friend struct KyrSpecSavedAccess;
    friend class KyrSpecCopyEngine;  // copy and paste copies features whole
};
