// The maker of new bodies of the geometric modeler: asked for its builder (the kind and level of the bodies it
// makes), which creates empty bodies.
#pragma once
#include "KyrBody.h"
#include "KyrSmartPtr.h"

class KyrBodyFactory : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // A factory whose builder is given (or refused: the builder is then null).
    explicit KyrBodyFactory(bool givesBuilder = true) : _givesBuilder(givesBuilder) {}
    // The builder for the kind and level given; the stand-in has one builder whatever they are.
    KyrSmartPtr<KyrBodyFactory> GetBuilder(int kind, int level);
    // A new, empty body (a KyrScriptedBody here) of the name given.
    KyrBody_var CreateBody(int kind, const char* name, int first, int second);

private:
    bool _givesBuilder;
};
typedef KyrSmartPtr<KyrBodyFactory> KyrBodyFactory_var;
