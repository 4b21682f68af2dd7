// The host's own VRML makers of its 2D primitives: each journals the primitive it writes; the VRML 2 ones
// also write its shape.
#include "KyrProtocolVrmlMaker.h"

#include "KyrGraphicPrimitive.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrmlOptions.h"

namespace {
// The cast back from void* is valid only because GetExt stored the object from a
// KyrGraphicPrimitive pointer; a pointer stored from another type would break it.
const char* ClassOf(const void* object) {
    return object ? static_cast<const KyrGraphicPrimitive*>(object)->IsA() : nullptr;
}

// The identifier comes in as a function, not an object, because the identifier's own factory names
// this class. The function can be declared before the identifier is defined, which breaks that
// circle.
template <const KyrVizBaseCodeExtensionID* (*Identifier)()>
class PrimitiveVrmlMaker : public KyrProtocolVrmlMaker {
public:
    const KyrVizBaseCodeExtensionID* GetID() const override { return Identifier(); }
    int Write(KyrVrmlOptions* options) override {
        // Without options or an object nothing is recorded, and the answer is still 0, so the
        // result does not tell whether anything was written.
        if (options && GetImpl()) options->RecordWrite(ClassOf(GetImpl()), GetImpl());
        return 0;
    }
};

// A separate template from the one above because both the base protocol and the options type of
// Write differ.
template <const KyrVizBaseCodeExtensionID* (*Identifier)()>
class PrimitiveVrml2Maker : public KyrProtocolVrml2Maker {
public:
    const KyrVizBaseCodeExtensionID* GetID() const override { return Identifier(); }
    int Write(KyrVrml2Options* options) override {
        // The object is passed as a typed primitive beside its class name, so it is cast back from
        // void* here as well.
        if (options && GetImpl()) options->WritePrimitive(ClassOf(GetImpl()), static_cast<const KyrGraphicPrimitive*>(GetImpl()));
        return 0;
    }
};

// One identifier per primitive class and protocol, made at load.
#define KYR_PRIMITIVE_MAKERS(Primitive)                                                                    \
    const KyrVizBaseCodeExtensionID* Primitive##Vrml();                                                    \
    const KyrVizBaseCodeExtensionID* Primitive##Vrml2();                                                   \
    const KyrVizBaseCodeExtensionID g##Primitive##Vrml(                                                    \
        #Primitive "Vrml", #Primitive, KyrProtocolVrmlMaker::ClassID(),                                    \
        [] { return static_cast<KyrVizBaseCodeExtension*>(new PrimitiveVrmlMaker<&Primitive##Vrml>); });   \
    const KyrVizBaseCodeExtensionID g##Primitive##Vrml2(                                                   \
        #Primitive "Vrml2", #Primitive, KyrProtocolVrml2Maker::ClassID(),                                  \
        [] { return static_cast<KyrVizBaseCodeExtension*>(new PrimitiveVrml2Maker<&Primitive##Vrml2>); }); \
    const KyrVizBaseCodeExtensionID* Primitive##Vrml() {                                                   \
        return &g##Primitive##Vrml;                                                                        \
    }                                                                                                      \
    const KyrVizBaseCodeExtensionID* Primitive##Vrml2() {                                                  \
        return &g##Primitive##Vrml2;                                                                       \
    }

// Each line defines two identifiers and their accessors: this one makes "Kyr2DLineGPVrml" and
// "Kyr2DLineGPVrml2", both for class "Kyr2DLineGP". The class string is the macro argument itself,
// and it must equal the primitive's meta class name, since the lookup in
// KyrVizBaseCodeExtension::Make goes by that name.
KYR_PRIMITIVE_MAKERS(Kyr2DLineGP)
KYR_PRIMITIVE_MAKERS(Kyr2DArcEllipseGP)
KYR_PRIMITIVE_MAKERS(Kyr2DPolygonGP)
KYR_PRIMITIVE_MAKERS(Kyr2DGeometricTextGP)
}  // namespace
