// A host application found through find_package(Velmora): it loads the library and runs its table.
#include "KyrHostSession.h"
#include "KyrLibraryLoader.h"

extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

int main() {
    KyrHostSession session;
    return FAILED(KyrLibraryLoader::LoadLinked("libVelmora.so", &KyrGetRegistrationModules)) ? 1 : 0;
}
