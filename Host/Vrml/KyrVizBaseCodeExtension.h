// A code extension of the scene graph: an object of a protocol (a VRML maker, say) made for one representation
// or primitive. GetExt finds the extension registered for the object's class, or else for the nearest class it
// derives from, and hands it the object, which GetImpl answers. The caller releases what GetExt gave.
#pragma once

class KyrGraphicPrimitive;
class KyrMetaClass;
class KyrRep;
class KyrVizBaseCodeExtensionID;

class KyrVizBaseCodeExtension {
public:
    virtual ~KyrVizBaseCodeExtension();
    // The identifier the extension was registered with.
    virtual const KyrVizBaseCodeExtensionID* GetID() const = 0;

    // The representation or primitive the extension was made for; null when none.
    void* GetImpl() const { return _impl; }
    void SetImpl(void* object) { _impl = object; }
    void Release() { delete this; }

    // A new extension of the protocol for the object; null for a null object or when none is registered.
    static KyrVizBaseCodeExtension* GetExt(KyrRep* rep, const char* protocol);
    static KyrVizBaseCodeExtension* GetExt(KyrGraphicPrimitive* primitive, const char* protocol);

    // Extensions alive in the process, for tests of ownership.
    static int LiveCount();

protected:
    KyrVizBaseCodeExtension();

private:
    static KyrVizBaseCodeExtension* Make(const KyrMetaClass* meta, void* object, const char* protocol);
    void* _impl = nullptr;
};
