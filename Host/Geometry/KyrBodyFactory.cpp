/*
 * Hands out a new builder, or null when refused, and makes a new scripted body on each CreateBody
 * call; the kind, level, name and numbers passed in affect nothing.
 */
#include "KyrBodyFactory.h"

KyrImplementClass(KyrBodyFactory, Implementation, KyrBaseUnknown, KyrNull);

KyrBodyFactory_var KyrBodyFactory::GetBuilder(int kind, int level) {
    (void)kind;
    (void)level;
    if (!_givesBuilder) return nullptr;
    return KyrAdopt(new KyrBodyFactory(true));
}

KyrBody_var KyrBodyFactory::CreateBody(int kind, const char* name, int first, int second) {
    (void)kind;
    (void)name;
    (void)first;
    (void)second;
    return KyrAdopt<KyrBody>(new KyrScriptedBody);
}
